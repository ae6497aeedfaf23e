/*
 * Paints a textured or plain rectangle in the world. `Draw` sets the painter's transform, blending
 * and material, works out the rectangle and the colour, and then picks one of three ways: tiled,
 * sliced or a simple quad. Repeating wins over a border.
 */
#include "engine/render/card.h"

#include "engine/core/frame_time.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// How many of a texture's design units make one unit of the world.
constexpr float kTextureUnits = 128;

// Written column by column, so y becomes z: the point (2, 3, 0) lands at (2, 0, 3).
const Mat4 kLyingFlat(1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1);

}  // namespace

void Card::Describe(Fields& fields) {
    fields("texture", m_texture)("size", m_size)("offset", m_offset)("color", m_color)("drift", m_drift);
    fields("hollow", m_isHollow)("facesCamera", m_facesCamera)("additive", m_isAdditive);
    Surface::Describe(fields);
}

void Card::Draw(Painter& painter) {
    const Material& material = *GetMaterial();
    m_facesCamera ? painter.FaceViewer() : painter.Transform(kLyingFlat);
    painter.SetAdditive(m_isAdditive);
    if (material.GetShader()) painter.SetMaterial(&material);

    // Without a given size, a texture of 256 by 128 units covers 2 by 1.
    const Vec2 size = m_size.value_or(m_texture ? m_texture->Size() / kTextureUnits : Vec2(1));
    const Rect rect{m_offset - size / 2.0f, m_offset + size / 2.0f};
    const Color tint = material.GetColor("_Color");
    const Color color{m_color.r * tint.r, m_color.g * tint.g, m_color.b * tint.b, m_color.a * tint.a};

    if (m_texture && m_texture->Repeats()) {
        DrawTiled(painter, rect, color);
    } else if (m_texture && m_texture->Border() != Vec4(0)) {
        painter.Sliced(*m_texture, rect, color, 1 / kTextureUnits, !m_isHollow);
    } else {
        painter.Quad(m_texture.get(), rect, color);
    }
}

void Card::DrawTiled(Painter& painter, const Rect& rect, Color color) const {
    // Tiles count from the object's origin, so that cards with different offsets join without a seam.
    const Vec2 tile = m_texture->Size() / kTextureUnits;
    // Whole tiles are dropped while still in double precision, so the drift stays smooth however
    // late it is: 0.25 tiles a second after 10 seconds is 2.5, kept as 0.5.
    const Vec2 drifted(glm::fract(glm::dvec2(m_drift) * Time::Now()));
    painter.Quad(m_texture.get(), rect, color, {rect.min / tile - drifted, rect.max / tile - drifted});
}

}  // namespace engine
