#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bake/source_node.h"
#include "engine/render/model.h"

namespace bake::models {

/// A model's joints under the names that its source calls them by. "root" is always there; a mirrored joint "arm" is
/// "armR" (towards +x) and "armL"; a joint "eyes" with the variant "shut" has the child "eyes.shut".
class Rig {
public:
    enum class Side { Right, Left };

    /// `sources` are `joints` maps. A later one may move a joint of an earlier one.
    explicit Rig(const std::vector<SourceNode>& sources);

    /// The joint of that name, or that side of a mirrored one.
    std::uint8_t Resolve(const SourceNode& name, Side side) const;
    std::optional<std::uint8_t> Find(const std::string& name) const;
    bool IsMirrored(const std::string& name) const { return Find(name + "L") && Find(name + "R"); }
    bool IsLeft(std::uint8_t joint) const { return m_details[joint].left; }
    std::vector<std::uint8_t> Variants(std::uint8_t joint) const;
    /// Whether they are different variants of one joint, and so never seen together.
    bool AreAlternatives(std::uint8_t first, std::uint8_t second) const;

    const std::vector<engine::ModelJoint>& Joints() const { return m_joints; }

private:
    struct Details {
        std::string name;
        bool left = false;
        bool variant = false;
    };

    void Define(const std::string& name, const SourceNode& source, Side side);
    std::uint8_t Put(const Details& details, const engine::ModelJoint& joint, const SourceNode& source);

    std::vector<engine::ModelJoint> m_joints{{}};
    std::vector<Details> m_details{{"root"}};
};

}  // namespace bake::models
