#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/alignment.h"

namespace engine {

NAMED_ENUM(Flow, Row, Column, Grid);

/// Lines up its object's active children from the top left, each at its own size, and can fit the object around
/// them. It works only after a change, at the end of that frame.
class Layout final : public Component {
public:
    /// Brings every layout up to date now, for code that reads positions right after changing children.
    static void SettleAll();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { OnChildrenChanged(); }
    void OnMoved() override { Enqueue(); }
    void OnChildrenChanged() override;

    void Enqueue();
    void Arrange();
    std::size_t ItemsPerLine(std::size_t itemCount, float itemWidth) const;
    Vec2 Padding() const { return {m_padding.x + m_padding.z, m_padding.y + m_padding.w}; }

    Flow m_flow = Flow::Row;
    Alignment m_align = Alignment::Center;
    Vec2 m_spacing{0};
    /// Left, top, right, bottom.
    Vec4 m_padding{0};
    /// Of a grid; as many as fit when 0.
    int m_columns = 0;
    /// Makes a row as wide, and a column or grid as high, as its children.
    bool m_fit = false;
    /// A grid's short last row stays in its columns; otherwise it is aligned by itself.
    bool m_keepsColumns = true;
    /// Fitting stops at this length, and the children are aligned in what is left over.
    float m_least = 0;

    bool m_isQueued = false;
    /// The size for which the children stand right, so that a mere move costs no arranging.
    std::optional<Vec2> m_arrangedSize;
};

}  // namespace engine
