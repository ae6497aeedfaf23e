/*
 * Draws a texture into the object's rectangle according to its scaling. Frame and BorderScale read
 * the texture without a check, so callers must make sure that there is one.
 */
#include "engine/ui/picture.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {

void Picture::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", m_texture)("scaling", m_scaling);
}

void Picture::LoadTexture(std::string_view path) { m_texture = Resources().Load<Texture>(path); }

void Picture::SetNativeSize() {
    if (m_texture) Object().SetSize(m_texture->Size());
}

void Picture::Draw(Painter& painter) {
    if (!m_texture) return;
    const Rect frame = Frame();
    if (m_scaling != Scaling::Cover) return painter.Sliced(*m_texture, frame, GetColor(), BorderScale());

    // A square texture of 100 in a frame of 200 by 100 stretches by (2, 1), so (1, 0.5) of it is
    // shown: its full width, and its height from 0.25 to 0.75.
    const Vec2 stretch = frame.Size() / m_texture->Size();
    const Vec2 shown = stretch / std::max(stretch.x, stretch.y);
    painter.Quad(m_texture.get(), frame, GetColor(), {0.5f - shown / 2.0f, 0.5f + shown / 2.0f});
}

Rect Picture::Frame() const {
    const Rect rect = Object().LocalRect();
    if (m_scaling != Scaling::Contain) return rect;
    const Vec2 stretch = rect.Size() / m_texture->Size();
    // The smaller stretch keeps the whole texture inside; the same square would land as 100 by 100
    // in the middle.
    const Vec2 half = m_texture->Size() * std::min(stretch.x, stretch.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

float Picture::BorderScale() const {
    const Vec4 border = m_texture->Border();
    // With such a border, a texture 40 high in a frame 80 high draws its sides at twice their
    // size.
    const bool followsHeight = border.y + border.w == 0 || m_scaling == Scaling::Contain;
    return followsHeight ? Frame().Size().y / m_texture->Size().y : 1;
}

}  // namespace engine
