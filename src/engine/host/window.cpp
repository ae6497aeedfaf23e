#include "engine/host/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <langinfo.h>
#include <link.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/settings.h"
#include "engine/host/box_lines.h"
#include "engine/host/mute_library.h"
#include "engine/host/screen.h"
#include "engine/host/window_events.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr const char* kTitle = "Morvat";
constexpr const char* kIcon = "Icon/Bomb";
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 232;

/// The widest text of the message box, in pixels, which reads well; a narrower screen has narrower lines.
constexpr int kMostBoxTextWidth = 640;
/// What the box's frame and margins take of the screen, beside its text.
constexpr int kBoxMargins = 80;

[[noreturn]] void Fail(std::string_view what, std::string_view whatForPlayer) {
    throw FatalError(fmt::format("{} ({})", what, SDL_GetError()),
                     fmt::format("{}（{}）。", whatForPlayer, SDL_GetError()));
}

/// Without a display the library falls back to drivers that show nothing, which the player cannot have meant.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

SDL_Window* OpenWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const RunSettings& settings = Settings();
    SDL_Window* window =
        settings.hasWindow
            ? SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)
            : SDL_CreateWindow(kTitle, 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        Fail("The game needs OpenGL ES 3, and no window with it can be opened",
             "游戏需要 OpenGL ES 3，但无法打开这样的窗口");
    }
    return window;
}

/// The graphics driver would be unloaded with the context. It keeps caches in its own globals, which each
/// unloading would leak.
void KeepDriverLoaded() {
    std::vector<std::string> paths;
    const auto note = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &paths);
    for (const std::string& path : paths) {
        const bool isDriver = path.ends_with("_dri.so") || path.find("/libEGL") != std::string::npos;
        if (isDriver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

void SetIcon(SDL_Window* window) {
    const TexturePtr icon = Resources().Load<Texture>(kIcon);
    if (!icon) return;
    Bitmap pixels = icon->Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data(), pixels.Width(), pixels.Height(), 32,
                                                              pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// The width of the message box's text, which the box takes as it comes: the box would otherwise run off the
/// screen with a long path in its message.
int BoxTextWidth() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return kMostBoxTextWidth;
    // The box stands in the middle of the first screen.
    SDL_Rect screen{};
    const bool isMeasured = SDL_GetDisplayUsableBounds(0, &screen) == 0 && screen.w > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return isMeasured ? std::clamp(screen.w - kBoxMargins, 1, kMostBoxTextWidth) : kMostBoxTextWidth;
}

/// The box writes in the X server's fonts, through the locale of the environment, and one without UTF-8, or one that
/// is not installed, has no Chinese. The box is the last thing the process does, so it may choose one for itself.
void SpeakUtf8() {
    const char* locale = std::setlocale(LC_CTYPE, "");
    const bool isUtf8 = locale && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, "C");
    if (!isUtf8) setenv("LC_ALL", "C.UTF-8", 1);
}

}  // namespace

void ShowFatalMessage(const std::string& message) {
    // The library would otherwise go looking for a desktop's dialog program even where there is no display.
    const auto setting = [](const char* name) { return std::string_view(SDL_getenv(name) ? SDL_getenv(name) : ""); };
    const bool hasDisplay = !setting("DISPLAY").empty() || !setting("WAYLAND_DISPLAY").empty();
    if (!hasDisplay || ShowsNothing(setting("SDL_VIDEODRIVER"))) return;

    SpeakUtf8();
    const std::string lines = BreakIntoLines(message, BoxTextWidth());
    const SDL_MessageBoxButtonData button = {
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "确定"};
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_ERROR, nullptr, kTitle, lines.c_str(), 1, &button, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

Window::Video::Video() {
    const bool hasWindow = Settings().hasWindow;
    // Fingers and the mouse are told apart, so neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!hasWindow) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would read the event that the library makes of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }

    MuteLibrary("wl_log_set_handler_client");
    constexpr const char* kNoDisplay = "There is no display to open the game's window on";
    constexpr const char* kNoDisplayForPlayer = "没有可以打开游戏窗口的显示器";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay, kNoDisplayForPlayer);
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError(kNoDisplay, fmt::format("{}。", kNoDisplayForPlayer));
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window()
    : m_window(OpenWindow(), &SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), &SDL_GL_DeleteContext) {
    if (!m_context) {
        Fail("The game needs OpenGL ES 3, which the graphics driver does not offer",
             "游戏需要 OpenGL ES 3，但显卡驱动不支持");
    }
    KeepDriverLoaded();
    if (!Settings().hasWindow) return;

    SDL_SetWindowMinimumSize(m_window.get(), kLeastWidth, kLeastHeight);
    SetIcon(m_window.get());
    // Where the display cannot be waited for, the frame pacer keeps time alone.
    SDL_GL_SetSwapInterval(1);
    SyncScreenSize();
}

bool Window::PollEvents() {
    SDL_PumpEvents();
    SyncScreenSize();
    glm::ivec2 size;
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);

    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        PostWindowEvent(event, size);
    }
    return true;
}

bool Window::IsShown() const {
    return (SDL_GetWindowFlags(m_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() { SDL_GL_SwapWindow(m_window.get()); }

void Window::SyncScreenSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
    Screen::Resize(width, height);
}

}  // namespace engine
