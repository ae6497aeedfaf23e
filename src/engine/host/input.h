#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Something a finger or the mouse did. Positions are design units from the bottom left.
struct PointerEvent {
    /// `Cancel` lets go without it counting as a click.
    enum class Kind { Press, Move, Release, Cancel, Wheel };

    Kind kind = Kind::Press;
    /// Tells fingers apart from press to release. The mouse is 0.
    int finger = 0;
    Vec2 position;
    /// Notches turned, upwards being positive.
    float wheel = 0;
};

/// The first finger down, or the mouse, as seen in this frame.
struct PrimaryPointer {
    int finger = 0;
    Vec2 position;
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
};

/// What the player did. The window or the driver posts it; the next game frame reads it.
namespace Input {

void PostPointer(const PointerEvent& event);
/// Keys go by name: "Space", "Backspace", "P".
void PostKey(std::string name);
/// Typed or pasted UTF-8.
void PostText(std::string_view text);
/// Cancels every finger that is down, as when the window loses focus.
void CancelPointers();

std::span<const PointerEvent> PointerEvents();
const PrimaryPointer& Primary();
bool WasKeyPressed(std::string_view name);
const std::string& TypedText();

/// Makes what was posted this frame's input. Called by `Run`.
void BeginFrame();

}  // namespace Input
}  // namespace engine
