#pragma once

#include <string>
#include <string_view>

#include "sdk/native/kiv_sdk.h"

namespace proDrav {

/// What the native library is told about one failure. The parsing takes time in proportion to the text and no
/// stack, since a log entry can be of any size and content.
struct CrashReport {
    std::string name;
    std::string reason;
    std::string stackTrace;

    /// Takes the error's type, its message and further frames out of the text, where it has a known form.
    static CrashReport FromLogEntry(LogPriority priority, std::string_view message, std::string_view stackTrace);

    /// One trimmed line for each frame that matters, with no colon before its path.
    static std::string CleanTrace(std::string_view stackTrace);
};

}  // namespace proDrav
