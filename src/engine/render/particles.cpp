/*
 * Computes each particle afresh at every draw from its slot, its age and numbers rolled from a
 * seed. `OnEnable` notes the start time, `Draw` turns the time since then into an age for each
 * slot, and `DrawOne` makes one quad of that age and the slot's dice. A particle stays on its path
 * because its rolls come in the same order each time, so adding or moving a roll changes all those
 * after it.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Templates also arrive in downloaded bundles.
constexpr int kMaxCount = 1000;

// Expects `progress` from 0 to 1. With the steps 1, 1, 1, 0 and a progress of 0.9 the place is
// 2.7, so the result lies 0.7 of the way from the third step to the fourth: 0.3. The `min` keeps a
// single step, or a progress of 1, from reading past the end.
float Along(const std::vector<float>& steps, float progress) {
    if (steps.empty()) return 1;
    const float place = progress * static_cast<float>(steps.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(steps[before], steps[std::min(before + 1, steps.size() - 1)], glm::fract(place));
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

/// The same numbers for the same seed, however often a particle is drawn.
class Particles::Dice {
public:
    explicit Dice(std::uint64_t seed) : m_state(seed) {}

    /// Other dice for each `key`.
    Dice For(std::int64_t key) const { return Dice(Scrambled(m_state) + static_cast<std::uint64_t>(key)); }

    /// Uniform in [0, 1).
    float Roll() {
        m_state = Scrambled(m_state);
        // A float holds 24 bits exactly, so the top 24 never round up to 1.
        return static_cast<float>(m_state >> 40U) / (1U << 24U);
    }

    // Uses up a roll even when both ends are equal, so editing one range leaves the other rolls
    // alone.
    float Between(Vec2 range) { return glm::mix(range.x, range.y, Roll()); }

private:
    // The mixing step of SplitMix64, in which the overflow is meant to wrap. Seeds that differ by
    // one, like those of neighbouring slots, give unrelated bits.
    static std::uint64_t Scrambled(std::uint64_t bits) {
        bits += 0x9e3779b97f4a7c15U;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t m_state;
};

void Particles::Describe(Fields& fields) {
    fields("texture", m_texture)("colors", m_colors)("count", m_count)("loop", m_loops)("unscaled", m_isUnscaled);
    fields("additive", m_isAdditive)("aligned", m_isAligned)("delay", m_delay)("duration", m_duration);
    fields("life", m_life)("size", m_size)("speed", m_speed)("angle", m_angle)("rotation", m_rotation);
    fields("spin", m_spin)("radius", m_radius)("offset", m_offset)("area", m_area)("gravity", m_gravity);
    fields("drag", m_drag)("scale", m_scale)("opacity", m_opacity);
    m_order.Describe(fields);
}

void Particles::OnEnable() { m_startedAt = Clock() + m_delay; }

double Particles::Clock() const { return m_isUnscaled ? Time::UnscaledNow() : Time::Now(); }

void Particles::Draw(Painter& painter) {
    const double elapsed = Clock() - m_startedAt;
    const double longestLife = std::max(m_life.x, m_life.y);
    // The last particle of a burst leaves at `m_duration` at the latest: with a duration of 2 and
    // lives of 1 to 3, all is over after 5 seconds. Ruling out a life of zero here also protects
    // the division below.
    if (elapsed < 0 || longestLife <= 0 || (!m_loops && elapsed > m_duration + longestLife)) return;

    painter.FaceViewer();
    painter.SetAdditive(m_isAdditive);
    // The start time is part of the seed, so showing the same object again later gives a different
    // burst.
    const Dice dice = Dice(LifeTicket().index).For(std::llround(m_startedAt * Time::kFramesPerSecond));
    for (int i = 0; i < std::min(m_count, kMaxCount); ++i) {
        Dice own = dice.For(i);
        if (m_loops) {
            // A stream is in full flow from its first frame; each slot is born again once a period.
            const double births = elapsed / longestLife + static_cast<double>(i) / m_count;
            // The whole part numbers the birth and picks new dice, the fraction gives the age.
            // With a longest life of 2, four slots and 3 seconds elapsed, slot 1 is at 1.75: birth
            // 1, aged 1.5 seconds.
            DrawOne(painter, i, static_cast<float>(glm::fract(births) * longestLife), own.For(std::int64_t(births)));
        } else {
            // Negative until the particle is let go, which `DrawOne` skips.
            const float age = static_cast<float>(elapsed) - own.Roll() * m_duration;
            DrawOne(painter, i, age, own);
        }
    }
}

void Particles::DrawOne(Painter& painter, int index, float age, Dice dice) const {
    const float life = dice.Between(m_life);
    // In a stream, a slot whose particle lives shorter than the period stays empty until its next
    // birth.
    if (age < 0 || age >= life) return;

    // A stream's slots are born in order, so sharing the angles out would make it sweep.
    const float share = m_loops ? dice.Roll() : (static_cast<float>(index) + dice.Roll()) / static_cast<float>(m_count);
    // In a burst of 4 over 0 to 360 degrees, particle 2 with a roll of 0.5 gets the share 0.625
    // and heads for 225 degrees.
    const Vec2 heading = Heading(glm::mix(m_angle.x, m_angle.y, share));
    const Vec2 launch = heading * dice.Between(m_speed);
    const float remaining = std::exp(-m_drag * age);
    // The distance covered at a launch speed that decays by `exp(-drag * t)`, per unit of that
    // speed: with a drag of 2, one second carries it as far as 0.43 seconds would without. Zero
    // drag needs its own case to avoid dividing by zero.
    const float coasted = m_drag > 0 ? (1 - remaining) / m_drag : age;
    Vec2 center = m_offset + heading * dice.Between(m_radius) + launch * coasted + m_gravity * (age * age / 2);
    center.x += m_area.x * (dice.Roll() - 0.5f);
    center.y += m_area.y * (dice.Roll() - 0.5f);

    const Vec2 velocity = launch * remaining + m_gravity * age;
    // Two statements, because C++ leaves the order of operands open and the two rolls could swap.
    float turn = dice.Between(m_rotation);
    turn += dice.Between(m_spin) * age;
    // The angle from straight up, anticlockwise: 0 for flying up, 90 for flying left.
    if (m_isAligned) turn += glm::degrees(std::atan2(-velocity.x, velocity.y));
    const Vec2 right = Heading(turn) * (dice.Between(m_size) * Along(m_scale, age / life) / 2);
    // Both are half sides, and the size is the width: a 64x32 picture of size 2 reaches 1 sideways
    // and 0.5 upwards.
    const Vec2 up = Vec2(-right.y, right.x) * (m_texture ? m_texture->Size().y / m_texture->Size().x : 1);

    Color color = m_colors.empty() ? Color{} : m_colors[static_cast<std::size_t>(index) % m_colors.size()];
    color.a *= Along(m_opacity, age / life);
    painter.Quad(m_texture.get(), {{{center - right - up, {0, 0}, color},
                                    {center + right - up, {1, 0}, color},
                                    {center + right + up, {1, 1}, color},
                                    {center - right + up, {0, 1}, color}}});
}

}  // namespace engine
