#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// Tells the player why the game has to end, in the game's own language, in a box of its own that waits for them to
/// close it. Nothing happens where no box could be seen: without a display, or where the video driver chosen is one
/// that shows nothing.
void ShowFatalMessage(const std::string& message);

/// The game's window with its OpenGL ES 3 context: `RunLocal<Window>()`. In a run without a window it needs no
/// display and only provides the context. Making it throws `FatalError` when the machine cannot.
class Window {
public:
    Window();

    /// Hands what the player did to `Input` and the window's size to `Screen`. False once the player has closed it.
    bool PollEvents();
    /// False while it is minimised, when drawing would be wasted.
    bool IsShown() const;
    /// Shows the frame that was drawn.
    void Present();

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void SyncScreenSize();

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace engine
