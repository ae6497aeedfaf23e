/*
 * Draws a picture whole or in part, by its fill and amount. Full images go through Picture::Draw;
 * the helpers for bars and dials run only once a texture and an amount above 0 are certain.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {

void Image::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("fill", m_fill)("amount", m_amount);
}

void Image::Draw(Painter& painter) {
    if (m_fill == Fill::Whole || m_amount >= 1) return Picture::Draw(painter);
    if (!GetTexture() || m_amount <= 0) return;
    m_fill == Fill::Horizontal ? DrawBar(painter) : DrawDial(painter);
}

void Image::DrawBar(Painter& painter) const {
    const Texture& texture = *GetTexture();
    Rect rect = Frame();
    rect.max.x = glm::mix(rect.min.x, rect.max.x, m_amount);
    // A bar with caps is shortened rather than cut, so that its end stays round.
    if (texture.Border().x > 0) return painter.Sliced(texture, rect, GetColor(), BorderScale());
    // The texture is cut at the same fraction as the rectangle, so at 0.25 its left quarter shows
    // unsqueezed.
    painter.Quad(&texture, rect, GetColor(), {{0, 0}, {m_amount, 1}});
}

void Image::DrawDial(Painter& painter) const {
    const Rect rect = Frame();
    const auto at = [&](Vec2 uv) { return Painter::Vertex{glm::mix(rect.min, rect.max, uv), uv, GetColor()}; };
    // Gives the point where a ray from the centre, clockwise from the top, meets the rectangle's
    // edge. Dividing by the larger component does this: 0.125 turns points along the diagonal and
    // gives uv (1, 1), the corner.
    const auto onEdge = [&](float turns) {
        const float angle = std::min(turns, m_amount) * glm::two_pi<float>();
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return at(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Each quarter is a quad of centre, start, corner and end. Points beyond the amount collapse
    // onto it: at 0.3 the second quarter runs from 0.25 to 0.3 and is just a triangle.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        if (start >= m_amount) break;
        painter.Quad(GetTexture().get(),
                     {at(Vec2(0.5f)), onEdge(start), onEdge(start + 0.125f), onEdge(start + 0.25f)});
    }
}

}  // namespace engine
