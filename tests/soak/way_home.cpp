/*
 * Leads from any screen back to the lobby by playing a second's worth of frames, then pressing one
 * reachable control, preferably one named like an exit, and starting over. It succeeds once the
 * lobby's classic game button can be reached and gives up after 900 such turns.
 */
#include "soak/way_home.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/host/input.h"
#include "soak/controls.h"

namespace soak {
namespace {

using engine::PointerEvent;

constexpr int kPatienceSeconds = 15 * 60;
constexpr std::size_t kAllControls = 1000;
constexpr std::string_view kExitWords[] = {"Close", "Back", "Cancel", "Out", "Sure", "Skip", "Understood"};

bool LooksLikeExit(const Control& control) {
    return std::ranges::any_of(kExitWords, [&](auto word) { return control.name.find(word) != std::string::npos; });
}

}  // namespace

bool FindWayToLobby(Dice& dice, const std::function<void()>& step) {
    engine::Input::CancelPointers();
    for (int second = 0; second < kPatienceSeconds; ++second) {
        for (int frame = 0; frame < engine::Time::kFramesPerSecond; ++frame) step();

        std::vector<Control> controls = ReachableControls(dice, kAllControls);
        if (std::ranges::count(controls, "PanelMain/BtnClassicGame", &Control::FullName) > 0) return true;
        // With nothing to press, as may happen while a screen changes, it just waits another
        // second.
        if (controls.empty()) continue;

        // They come in random order. Now and then any will do, because not every way out is named like one.
        const auto exit = std::ranges::find_if(controls, LooksLikeExit);
        const Control& chosen = exit == controls.end() || dice.OnceIn(4) ? controls.front() : *exit;
        for (const auto kind : {PointerEvent::Kind::Press, PointerEvent::Kind::Release}) {
            engine::Input::PostPointer({.kind = kind, .position = chosen.point});
            // The step after each event puts the press and the release in different frames.
            step();
        }
    }
    return false;
}

}  // namespace soak
