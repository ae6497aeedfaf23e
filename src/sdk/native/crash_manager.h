#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "sdk/native/kiv_sdk.h"

namespace proDrav {

/// Turns errors in the log, and an exception that ends the program, into crash reports of the native library.
/// It is started and stopped on the main thread, reports on whichever thread failed, and ends with the run.
namespace CrashManager {

/// Hooks the log and the terminate handler, the first time only.
void init();
void registerPlexaExceptionHandler();
void unregisterPlexaExceptionHandler();

/// The log hook. Without a trace of its own, an entry gets the calling thread's.
void onPlexaLogCallbackHandler(std::string_view condition, std::string_view stackTrace, engine::LogLevel type);

/// Reports an exception under its type's name, with `message` added to its own.
void handleException(const std::exception& exception, std::string_view message, bool uncaught);

/// Writes to the device's log, which the hook does not hear.
template <class... Args>
void printLog(LogPriority priority, fmt::format_string<Args...> format, Args&&... args) {
    if (fmt::string_view(format).size() == 0) return;
    KivSdk::printLog(priority, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace CrashManager
}  // namespace proDrav
