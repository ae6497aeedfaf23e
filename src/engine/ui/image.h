#pragma once

#include "engine/ui/picture.h"

namespace engine {

/// A horizontal fill grows from the left, a radial one clockwise from the top.
NAMED_ENUM(Fill, Whole, Horizontal, Radial);

/// A picture of the interface itself. It stretches by default and can be partly filled, as a bar or a dial.
class Image final : public Picture {
public:
    Image() : Picture(Scaling::Stretch) {}

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    float FillAmount() const { return m_amount; }
    /// Held to 0 to 1; the quotient of nothing by nothing counts as 0.
    void SetFillAmount(float amount) { m_amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    void DrawBar(Painter& painter) const;
    void DrawDial(Painter& painter) const;

    Fill m_fill = Fill::Whole;
    float m_amount = 1;
};

}  // namespace engine
