/*
 * Turns SDL events into posts to `Input`. `PostWindowEvent` picks by event type: mouse and finger
 * events become pointer events on the canvas, keys go out by name, and typed or pasted characters
 * as text. Both kinds of pointer pass through `ToCanvas`, which flips the vertical axis. Nothing
 * is remembered between events.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include <memory>

#include "engine/host/input.h"
#include "engine/host/screen.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

// The mouse's pointer id. Fingers are numbered from one above it, so the two never mix.
constexpr int kMouse = 0;

/// From shares of the window, counted from its top left.
Vec2 ToCanvas(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::CanvasSize(); }

void PostTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
    // A touch pad reports its fingers too, but they only steer the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(touch.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // Keeps 30 bits, so that the id fits an `int` even after the 1 is added: finger 0 becomes
    // pointer 1.
    constexpr SDL_FingerID kIdMask = 0x3fffffff;
    Input::PostPointer({kind, kMouse + 1 + static_cast<int>(touch.fingerId & kIdMask), ToCanvas({touch.x, touch.y})});
}

// A paste is tested first, so it posts text instead of the key, and repeats while held. Of the
// other keys, Backspace alone repeats.
void PostKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_v && (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
        if (text) Input::PostText(text.get());
    } else if (key.repeat == 0 || code == SDLK_BACKSPACE) {
        Input::PostKey(SDL_GetKeyName(code));
    }
}

}  // namespace

std::string KeyNamed(const std::string& name) { return SDL_GetKeyName(SDL_GetKeyFromName(name.c_str())); }

void PostWindowEvent(const SDL_Event& event, Vec2 windowSize) {
    const auto postMouse = [windowSize](Kind kind, int x, int y, float wheel = 0) {
        // The half aims at the middle of a pixel: x = 0 in a window 100 wide is a share of 0.005.
        Input::PostPointer({kind, kMouse, ToCanvas((Vec2(x, y) + 0.5f) / windowSize), wheel});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return postMouse(event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, event.button.x,
                             event.button.y);
        case SDL_MOUSEMOTION: return postMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return postMouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
        case SDL_FINGERDOWN: return PostTouch(Kind::Press, event.tfinger);
        case SDL_FINGERMOTION: return PostTouch(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return PostTouch(Kind::Release, event.tfinger);
        case SDL_KEYDOWN: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_WINDOWEVENT:
            // The release may go to another window now, which would leave a press without its end.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::CancelPointers();
            return;
        default: return;
    }
}

}  // namespace engine
