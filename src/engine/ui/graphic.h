#pragma once

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

/// Something that is drawn in its object's rectangle, in a colour.
class Graphic : public Drawable {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }

private:
    Color m_color;
};

}  // namespace engine
