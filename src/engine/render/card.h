#pragma once

#include "engine/render/surface.h"

namespace engine {

/// A picture in the world: ground, blocks, props, blasts. It lies in its object's x-z plane with its top towards +z,
/// which is upright for the camera above. A texture with a border is sliced and one that repeats is tiled.
/// It is tinted by its colour and the material's "_Color"; the material needs a shader only for a special look.
class Card final : public Surface {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    void SetTexture(TexturePtr texture) { m_texture = std::move(texture); }

private:
    void DrawTiled(Painter& painter, const Rect& rect, Color color) const;

    TexturePtr m_texture;
    /// The texture's own unless given.
    std::optional<Vec2> m_size;
    Vec2 m_offset{0};
    Color m_color;
    /// Tiles a second by which a repeating texture drifts.
    Vec2 m_drift{0};
    bool m_isHollow = false;
    bool m_facesCamera = false;
    bool m_isAdditive = false;
};

}  // namespace engine
