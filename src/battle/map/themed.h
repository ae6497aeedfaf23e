#pragma once

/// Scenery that follows the map's theme. A map string names no theme, so it is read off the looks of the map's blocks.

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace proDrav {

/// Gives the card beside it the theme's picture.
class ThemedCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Start() override;

    /// One for each theme, in the themes' order.
    std::vector<engine::TexturePtr> m_textures;
};

/// Its object has one hidden child for each theme, in the themes' order, of which it shows the map's.
class ThemedGroup final : public engine::Component {
private:
    void Start() override;
};

}  // namespace proDrav
