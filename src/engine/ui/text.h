#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Which way a text resizes its object to hold it, as a child of a layout needs.
NAMED_ENUM(Grow, Never, Width, Height);

/// Lettering in its object's rectangle, rasterised at the picture's real resolution. It is laid out only when it is
/// drawn after a change, so setting it every frame is cheap.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }

    /// Null stands for the default font.
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    void SetFont(std::shared_ptr<Font> font);

    void SetOutlineColor(Color color) { m_outlineColor = color; }
    void SetBold(bool bold) { m_isBold = bold; }

    /// The room that the lettering takes in the rectangle as it is now, after wrapping and fitting.
    Vec2 Extent();
    /// Its lines as they are drawn now.
    const TextLayout& Layout() { return CurrentShape().layout; }

protected:
    void OnEnable() override { Invalidate(); }

private:
    struct Shape {
        std::shared_ptr<Font> font;
        TextLayout layout;
        float size = 0;
        /// The rectangle's size that it was made for.
        Vec2 room;
    };

    /// One coat of ink over all glyphs.
    struct Coat {
        Color color;
        float swell = 0;
        Vec2 offset;
    };

    void Invalidate();
    const Shape& CurrentShape();
    Vec2 ExtentOf(const Shape& shape) const;
    void Paint(Painter& painter, const Rect& block, const Coat& coat) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    float m_size = 40;
    /// In ems.
    float m_lineHeight = 1.25f;
    Alignment m_align = Alignment::Center;
    bool m_wraps = false;
    /// Characters after which a line may end besides those of every text, for a text of another kind than words.
    std::string m_breaksAfter;
    /// Shrinks lettering that is too wide or, when it wraps, too high. An empty rectangle sets no limit.
    bool m_fits = true;
    Grow m_grow = Grow::Never;
    bool m_isBold = false;
    float m_outline = 0;
    Color m_outlineColor{0.169f, 0.137f, 0.314f};
    /// The offset of a second outline beneath the first.
    Vec2 m_shadow{0};

    std::optional<Shape> m_shape;
};

}  // namespace engine
