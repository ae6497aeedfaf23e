/*
 * Posts raw SDL events as a window of 400 by 200 would and reads back what Input holds after a
 * Step, which is when posted events become visible to the game.
 */
#include "engine/host/window_events.h"

#include <SDL_events.h>

#include "engine/core/run_local.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

class WindowEventsTest : public support::EngineTest {
protected:
    static void Post(const SDL_Event& event) { PostWindowEvent(event, {400, 200}); }
};

TEST_F(WindowEventsTest, MouseAndFingersStayApartUntilLostFocusCancelsThem) {
    RunLocal<Window>();
    // Twice the pixels of the window, as on a fine display.
    Screen::Resize(800, 400);
    Post(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 150}});
    // Adds no event and does not end the left button's press: two presses are expected below.
    Post({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
    Post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.75f, .y = 0.25f}});
    Step();
    const auto presses = Input::PointerEvents();
    ASSERT_EQ(presses.size(), 2);
    EXPECT_NE(presses[0].finger, presses[1].finger);
    // Positions are in canvas units with y going up. The mouse at (100, 150) is a quarter across
    // and a quarter from the bottom, so 562 of 2248 and 281 of 1124.
    EXPECT_LT(glm::distance(presses[0].position, Vec2(562, 281)), 5);
    EXPECT_LT(glm::distance(presses[1].position, Vec2(1686, 843)), 1);

    Post({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    // Neither pointer was released, so each gets its own cancel.
    ASSERT_EQ(Input::PointerEvents().size(), 2);
    for (const PointerEvent& event : Input::PointerEvents()) EXPECT_EQ(event.kind, Kind::Cancel);
}

TEST_F(WindowEventsTest, OfTheHeldKeysOnlyBackspaceRepeats) {
    Post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_p}}});
    Post({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_SPACE}}});
    Post({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}});
    Step();
    EXPECT_TRUE(Input::WasKeyPressed("P"));
    EXPECT_FALSE(Input::WasKeyPressed("Space"));
    EXPECT_TRUE(Input::WasKeyPressed("Backspace"));
}

}  // namespace
}  // namespace engine
