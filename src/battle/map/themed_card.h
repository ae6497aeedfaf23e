#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace proDrav {

/// Gives the card beside it the picture that suits the map's theme. A map string names no theme, so it is read off the
/// looks of the map's cells.
class ThemedCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    /// One for each theme, in the themes' order.
    std::vector<engine::TexturePtr> m_textures;
};

}  // namespace proDrav
