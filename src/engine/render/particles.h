#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace engine {

/// A burst or a stream of small pictures that face the viewer, in the world or in a panel. It starts whenever it is
/// shown. Where each one is follows from the time alone, so nothing is simulated, an undrawn frame costs nothing,
/// and the game's random numbers are left alone.
class Particles final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;
    DrawOrder Order() const override { return m_order; }

private:
    class Dice;

    void OnEnable() override;

    double Clock() const;
    void DrawOne(Painter& painter, int index, float age, Dice dice) const;

    TexturePtr m_texture;
    std::vector<Color> m_colors;
    int m_count = 8;
    bool m_loops = false;
    bool m_isUnscaled = false;
    bool m_isAdditive = false;
    /// Points each picture's top the way it flies.
    bool m_isAligned = false;
    float m_delay = 0;
    /// A burst lets its particles go over this many seconds.
    float m_duration = 0;

    // Of a pair, each particle draws a value between the two.
    Vec2 m_life{1};
    Vec2 m_size{1};
    Vec2 m_speed{0};
    /// Degrees anticlockwise from the right. The particles share the range out evenly.
    Vec2 m_angle{0, 360};
    Vec2 m_rotation{0};
    Vec2 m_spin{0};
    /// How far along its way a particle starts.
    Vec2 m_radius{0};

    Vec2 m_offset{0};
    /// The box around the offset that particles start in.
    Vec2 m_area{0};
    Vec2 m_gravity{0};
    float m_drag = 0;
    /// Factors at even steps of a particle's life.
    std::vector<float> m_scale;
    std::vector<float> m_opacity{1, 1, 1, 0};
    DrawOrder m_order{Layer::Air};

    double m_startedAt = 0;
};

}  // namespace engine
