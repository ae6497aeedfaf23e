#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "bake/source_node.h"

namespace bake::models {

/// A colour that runs from the top of a shape to its bottom; sRGB, 0 to 255.
struct Gradient {
    glm::vec3 top{};
    glm::vec3 bottom{};
};

/// A model's named colours. A later source overrides an earlier one, which is how shared eyes get each character's
/// own iris.
class Palette {
public:
    explicit Palette(const std::vector<SourceNode>& sources);

    /// Reads a name, "#rrggbb", or a list of two of them for top and bottom.
    Gradient Read(const SourceNode& source) const;

private:
    std::map<std::string, Gradient> m_named;
};

}  // namespace bake::models
