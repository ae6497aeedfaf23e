#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// Something drawn with a material: a mesh or a card. Game code that only wants the material asks for this.
class Surface : public Drawable {
public:
    void Describe(Fields& fields) override {
        m_material.Describe(fields);
        m_order.Describe(fields);
    }

    Ref<Material> GetMaterial() { return m_material; }
    DrawOrder Order() const override { return m_order; }

private:
    Material m_material;
    DrawOrder m_order;
};

}  // namespace engine
