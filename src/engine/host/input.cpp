/*
 * Buffers input twice, so that a frame sees one unchanging batch. Posting appends to `posted`;
 * `BeginFrame` moves that into `current`, which the readers return, and replays its pointer events
 * to update the primary pointer.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/run_local.h"

namespace engine::Input {
namespace {

using Kind = PointerEvent::Kind;

struct Batch {
    std::vector<PointerEvent> pointers;
    std::vector<std::string> keys;
    std::string text;
};

struct State {
    Batch posted;
    Batch current;
    // Follows events as they are posted, not as frames read them, so `CancelPointers` also knows a
    // finger that went down since the last frame.
    OrderedMap<int, Vec2> heldFingers;
    PrimaryPointer primary;
};

bool IsLift(Kind kind) { return kind == Kind::Release || kind == Kind::Cancel; }

// A second finger is ignored while the first is held. A press and release within one frame set
// both `wasPressed` and `wasReleased` and leave `isHeld` false, so a quick tap isn't lost.
void Follow(PrimaryPointer& primary, const PointerEvent& event) {
    if (event.kind == Kind::Press && !primary.isHeld) {
        primary.finger = event.finger;
        primary.isHeld = primary.wasPressed = true;
    }
    if (event.finger != primary.finger) return;
    primary.position = event.position;
    if (IsLift(event.kind) && std::exchange(primary.isHeld, false)) primary.wasReleased = true;
}

}  // namespace

void PostPointer(const PointerEvent& event) {
    auto& state = RunLocal<State>();
    state.posted.pointers.push_back(event);
    if (IsLift(event.kind)) {
        state.heldFingers.Erase(event.finger);
    } else if (event.kind == Kind::Press || state.heldFingers.Find(event.finger)) {
        // A move without a press, as of a hovering mouse, adds no entry.
        state.heldFingers[event.finger] = event.position;
    }
}

void PostKey(std::string name) { RunLocal<State>().posted.keys.push_back(std::move(name)); }

void PostText(std::string_view text) { RunLocal<State>().posted.text += text; }

void CancelPointers() {
    // The map is emptied first because `PostPointer` erases from it during the loop.
    for (const auto& [finger, position] : std::exchange(RunLocal<State>().heldFingers, {})) {
        PostPointer({Kind::Cancel, finger, position});
    }
}

std::span<const PointerEvent> PointerEvents() { return RunLocal<State>().current.pointers; }

const PrimaryPointer& Primary() { return RunLocal<State>().primary; }

bool WasKeyPressed(std::string_view name) {
    const auto& keys = RunLocal<State>().current.keys;
    return std::ranges::find(keys, name) != keys.end();
}

const std::string& TypedText() { return RunLocal<State>().current.text; }

void BeginFrame() {
    auto& state = RunLocal<State>();
    state.current = std::exchange(state.posted, {});
    state.primary.wasPressed = state.primary.wasReleased = false;
    for (const PointerEvent& event : state.current.pointers) Follow(state.primary, event);
}

}  // namespace engine::Input
