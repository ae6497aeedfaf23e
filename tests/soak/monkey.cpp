/*
 * Drives the game with weighted random gestures and an occasional mishap such as a restart or a
 * clock jump. Act is the single step: it may make a mishap, always makes a gesture, then lets
 * frames pass. The choices come from m_dice, and gestures that need a place get it from Aim, which
 * also counts the control it picked. Moves reach the game as posted pointers, driver commands or
 * direct engine calls, and most leave a line in m_trail for Trail to report.
 */
#include "soak/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/wall_clock.h"
#include "engine/host/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "soak/controls.h"
#include "ui/developer/panel_test.h"
#include "ui/framework/ui_manager.h"

namespace soak {
namespace {

using namespace engine;
using proDrav::UI;

/// The fingers below these do the dragging.
constexpr int kTapFinger = 2;
constexpr int kOtherTapFinger = 3;

// Counts entries, not gestures: a tap with two fingers adds two, while a drag that goes on with a
// held finger adds none.
constexpr std::size_t kTrailLength = 40;
constexpr std::size_t kFewControls = 4;
constexpr int kDay = 86'400;

constexpr const char* kKeys[] = {"Space", "Space", "Space", "Q", "P", "W", "E",      "E",      "E",
                                 "J",     "H",     "T",     "Y", "A", "Z", "Return", "Escape", "Backspace"};
constexpr const char* kTexts[] = {
    "25,0,9,0,1,17,0,26,25&3,3", "25&1,1", "25,25&2,1", "0&-1,-1", "99999999999", ",&,", "你好\n", "\xff\xf0\x9f"};
constexpr const char* kVideoAnswers[] = {"success", "success", "fail", "twice", "silent"};
constexpr int kDateJumps[] = {1800, kDay, kDay, 7 * kDay, 400 * kDay, -3600, -kDay, -400 * kDay};
/// Small, because drawing is slow without a graphics card. The shapes run from 4:3 to 21:9.
constexpr std::pair<int, int> kWindowSizes[] = {{320, 240}, {320, 180}, {320, 154}, {336, 144}};

}  // namespace

void Monkey::Act() {
    static constexpr Move kMishaps[] = {
        {2, &Monkey::Restart},    {5, &Monkey::JumpDate},  {8, &Monkey::ChangeVideoAnswer},
        {2, &Monkey::OpenCheats}, {4, &Monkey::LoseFocus}, {2, &Monkey::Resize},
        {20, &Monkey::Draw}};
    // These weights add up to 100 and so read as percentages. The mishaps add up to 43, so a draw
    // is 20 in 43.
    static constexpr Move kGestures[] = {{55, &Monkey::Tap},  {8, &Monkey::DoubleTap}, {8, &Monkey::TapTwoAtOnce},
                                         {17, &Monkey::Drag}, {2, &Monkey::Wheel},     {9, &Monkey::Key},
                                         {1, &Monkey::Type}};
    if (m_dice.OnceIn(25)) MakeOneOf(kMishaps);
    MakeOneOf(kGestures);
    Pause();
}

void Monkey::MakeOneOf(std::span<const Move> moves) {
    int total = 0;
    for (const Move& move : moves) total += move.weight;
    int roll = m_dice.Below(total);
    // Takes each weight off the roll until it falls below zero. With the gestures a roll of 60
    // leaves 5 after Tap and -3 after DoubleTap, so DoubleTap is made. The list must not be empty,
    // or there is no move to call.
    const auto move = std::ranges::find_if(moves, [&roll](const Move& each) { return (roll -= each.weight) < 0; });
    (this->*move->make)();
}

/// Mostly too short for a window to finish opening. It is longer in a match and while there is little to press, or
/// those stretches would use up most of the gestures, and every pairing would be cancelled.
void Monkey::Pause() {
    const bool isBare = ReachableControls(m_dice, kFewControls).size() < kFewControls;
    if (isBare && m_dice.OnceIn(5)) return m_driver.Step(4 * Time::kFramesPerSecond);
    m_driver.Step(1 + m_dice.Below(UI().IsOpen("PanelGame") || m_dice.OnceIn(20) ? 90 : 8));
}

void Monkey::Tap() {
    const Vec2 point = Aim();
    Post(Kind::Press, kTapFinger, point);
    m_driver.Step(m_dice.Below(3));
    Post(Kind::Release, kTapFinger, point);
}

void Monkey::DoubleTap() {
    // One Aim serves both taps, so they hit the same spot and raise the control's count only once.
    const Vec2 point = Aim();
    for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release}) {
        Post(kind, kTapFinger, point);
        m_driver.Step(m_dice.Below(2));
    }
}

void Monkey::TapTwoAtOnce() {
    const Vec2 one = Aim();
    // The first Aim has already raised its control's count, which steers this one towards another.
    const Vec2 other = Aim();
    for (const Kind kind : {Kind::Press, Kind::Release}) {
        m_driver.Step();
        Post(kind, kTapFinger, one);
        Post(kind, kOtherTapFinger, other);
    }
}

/// The finger may stay down while other gestures change the screen under it.
void Monkey::Drag() {
    // m_held has two slots, so this is finger 0 or 1 and never one that taps. A filled slot means
    // the finger is still down, and then the drag goes on from there without a new press.
    const int finger = m_dice.Below(m_held.size());
    std::optional<Vec2>& point = m_held[finger];
    if (!point) Post(Kind::Press, finger, point.emplace(Aim()));

    // Each component is at most 50 units a stride, or 500 in one drag out of four. A share of 0.9
    // gives 40 or 400.
    const Vec2 stride = Vec2{m_dice.Share() - 0.5f, m_dice.Share() - 0.5f} * (m_dice.OnceIn(4) ? 1000.0f : 100.0f);
    for (int strides = m_dice.Below(4); strides > 0; --strides) {
        m_driver.Step();
        Post(Kind::Move, finger, *point += stride);
    }
    // Emptying the slot along with the release makes this finger's next drag start with a press.
    if (!m_dice.OnceIn(3)) Post(Kind::Release, finger, *std::exchange(point, std::nullopt));
}

void Monkey::Wheel() {
    Input::PostPointer({.kind = Kind::Wheel, .position = Aim(), .wheel = 20 * m_dice.Share() - 10});
}

void Monkey::Key() {
    // The editor covers everything and leads into a match, so it has to be rare.
    Command(fmt::format("key {}", m_dice.OnceIn(150) ? "K" : m_dice.OneOf(kKeys)));
}

void Monkey::Type() {
    const char* text = m_dice.OneOf(kTexts);
    m_trail.push_back(fmt::format("type {}", text));
    Input::PostText(text);
}

void Monkey::Restart() {
    m_held = {};
    Command("restart");
}

void Monkey::JumpDate() {
    const int seconds = m_dice.OneOf(kDateJumps);
    m_trail.push_back(fmt::format("the clock jumps by {} s", seconds));
    // Starts from the clock as it stands, so several jumps add up.
    WallClock::Set(WallClock::UnixSeconds() + seconds);
}

void Monkey::ChangeVideoAnswer() { Command(fmt::format("video {}", m_dice.OneOf(kVideoAnswers))); }

void Monkey::OpenCheats() {
    if (Scene::Current().Name() != "MainScene") return;
    m_driver.Step();  // The managers start in the scene's first frame.
    m_trail.emplace_back("open or close the cheats");
    if (UI().GetPanel<proDrav::PanelTest>()) return UI().HidePanel<proDrav::PanelTest>();
    UI().ShowPanel<proDrav::PanelTest>(proDrav::panelLevel::Tips);
}

void Monkey::LoseFocus() {
    m_trail.emplace_back("lose the focus");
    // Without this a later drag would move a finger whose press has been cancelled.
    m_held = {};
    Input::CancelPointers();
}

void Monkey::Resize() {
    const auto [width, height] = m_dice.OneOf(kWindowSizes);
    m_trail.push_back(fmt::format("resize to {}x{}", width, height));
    Screen::Resize(width, height);
}

void Monkey::Draw() {
    // The roll is spent either way, so the flag itself does not shift the dice for later moves.
    if (!m_draws) return;
    m_trail.emplace_back("draw");
    Renderer::DrawFrame();
}

/// Of a few controls the least pressed, which leads into the corners of the game.
Vec2 Monkey::Aim() {
    const std::vector<Control> controls = ReachableControls(m_dice, m_dice.OnceIn(10) ? 0 : 2);
    // Looks up with find, because operator[] would put controls that were never pressed into the
    // map that Presses hands out.
    const auto control = std::ranges::min_element(controls, {}, [this](const Control& each) {
        const auto presses = m_presses.find(each.FullName());
        return presses == m_presses.end() ? 0 : presses->second;
    });
    if (control == controls.end()) return Anywhere();
    ++m_presses[control->FullName()];
    m_trail.push_back("aim at " + control->FullName());
    return control->point;
}

Vec2 Monkey::Anywhere() {
    const Vec2 point = Vec2{m_dice.Share(), m_dice.Share()} * Screen::CanvasSize();
    m_trail.push_back(fmt::format("aim at {:.0f}, {:.0f}", point.x, point.y));
    return point;
}

void Monkey::Post(Kind kind, int finger, Vec2 point) { Input::PostPointer({kind, finger, point}); }

void Monkey::Command(const std::string& line) {
    m_trail.push_back(line);
    m_driver.Play(line);
}

std::string Monkey::Trail() const {
    // A span's last must not be asked for more than it holds, hence the min while the trail is
    // short.
    return fmt::to_string(fmt::join(std::span(m_trail).last(std::min(m_trail.size(), kTrailLength)), "\n"));
}

}  // namespace soak
