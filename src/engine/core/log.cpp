/*
 * Passes each entry to standard error, if its level is high enough, and then to the hooks in the
 * order they were added. One mutex guards the shared sinks and stays held while hooks run, so
 * other threads wait; it is recursive because a hook may log too.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

// Indexed by `LogLevel`, so the order has to match the enumeration.
constexpr std::array<std::string_view, 4> kPrefixes = {"", "warning: ", "error: ", "exception: "};

// The log belongs to the process: it has to work before, between and after runs.
struct Sinks {
    std::recursive_mutex mutex;
    std::vector<const LogHook::Listener*> hooks;
    LogLevel lowestEcho = LogLevel::Info;
    bool isInHook = false;
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

void Echo(LogLevel level, std::string_view message) {
    const std::string line = fmt::format("{}{}\n", kPrefixes[static_cast<std::size_t>(level)], message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    Sinks& sinks = TheSinks();
    const std::scoped_lock lock(sinks.mutex);
    if (level >= sinks.lowestEcho) Echo(level, message);
    // Other threads are held at the mutex, so the flag is seen set just by what a hook logs.
    if (sinks.isInHook) return;

    sinks.isInHook = true;
    // A copy, since a hook that creates another would otherwise invalidate the loop.
    for (const LogHook::Listener* hook : std::vector(sinks.hooks)) {
        try {
            (*hook)(level, message);
        } catch (const std::exception& exception) {
            Echo(LogLevel::Exception, exception.what());
        }
    }
    sinks.isInHook = false;
}

void SetLogEcho(LogLevel lowest) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().lowestEcho = lowest;
}

LogHook::LogHook(Listener listener) : m_listener(std::move(listener)) {
    const std::scoped_lock lock(TheSinks().mutex);
    TheSinks().hooks.push_back(&m_listener);
}

LogHook::~LogHook() {
    const std::scoped_lock lock(TheSinks().mutex);
    std::erase(TheSinks().hooks, &m_listener);
}

}  // namespace engine
