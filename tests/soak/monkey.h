#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/host/input.h"
#include "soak/dice.h"

namespace soak {

/// Does to the whole game whatever a player, a toddler or the phone itself might do, in an order that only its seed
/// decides. Its presses go through real hit testing.
class Monkey {
public:
    /// One that draws now and then is far slower, because it has to unpack every picture.
    Monkey(drive::Driver& driver, std::uint32_t seed, bool draws) : m_driver(driver), m_dice(seed), m_draws(draws) {}

    /// Makes one tap, drag or key press, sometimes after a mishap, and lets some frames pass.
    void Act();

    /// The last things it did, oldest first.
    std::string Trail() const;
    /// How often it has pressed each control, by "Panel/Control".
    const std::map<std::string, int>& Presses() const { return m_presses; }

private:
    using Kind = engine::PointerEvent::Kind;

    struct Move {
        int weight;
        void (Monkey::*make)();
    };

    void MakeOneOf(std::span<const Move> moves);
    void Pause();

    void Tap();
    void DoubleTap();
    void TapTwoAtOnce();
    void Drag();
    void Wheel();
    void Key();
    void Type();

    void Restart();
    void JumpDate();
    void ChangeVideoAnswer();
    void OpenCheats();
    void LoseFocus();
    void Resize();
    void Draw();

    engine::Vec2 Aim();
    engine::Vec2 Anywhere();
    void Post(Kind kind, int finger, engine::Vec2 point);
    void Command(const std::string& line);

    drive::Driver& m_driver;
    Dice m_dice;
    bool m_draws;
    /// Where the dragging fingers are that are still down.
    std::array<std::optional<engine::Vec2>, 2> m_held;
    std::map<std::string, int> m_presses;
    std::vector<std::string> m_trail;
};

}  // namespace soak
