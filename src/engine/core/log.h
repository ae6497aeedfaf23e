#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine log. It goes to standard error and to every hook, and may be written from any thread.
namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Entries below this level no longer reach standard error. Hooks still see them.
void SetLogEcho(LogLevel lowest);

/// Hears every entry, on the thread that wrote it, for as long as it lives. What a hook itself logs is not
/// handed to the hooks again.
class LogHook {
public:
    using Listener = std::function<void(LogLevel level, std::string_view message)>;

    explicit LogHook(Listener listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    Listener m_listener;
};

}  // namespace engine
