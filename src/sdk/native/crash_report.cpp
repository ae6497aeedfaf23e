/*
 * Turns the text of a log entry into a name, a reason and a trace, and tidies traces for sending.
 * `FromLogEntry` picks a form by priority and wording, and falls back to the whole message and a
 * name made from the priority where a part was not found. Frames found inside the message are
 * added to the stack trace, from which `CleanTrace` later drops noise and shortens paths.
 */
#include "sdk/native/crash_report.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/text.h"

namespace proDrav {
namespace {

using engine::ReplaceAll;
using engine::Trim;

constexpr std::size_t kAbsent = std::string_view::npos;
constexpr std::string_view kUnhandledPrefix = "Unhandled Exception:";
constexpr std::string_view kFrameMark = " at ";
constexpr std::string_view kScriptTraceMark = "stack traceback:";
constexpr std::array<std::string_view, 3> kNoisePrefixes = {"System.Collections.Generic.", "ShimEnumerator",
                                                            "CrashAgent"};

// `kAbsent` is the largest index, so it needs a test of its own; `index > 0` would accept it.
bool IsPastStart(std::size_t index) { return index != kAbsent && index > 0; }

struct TypedMessage {
    std::string_view type, message;
};

/// Splits "Type: message" at the last colon of the first word. Both are empty when the text has another form.
TypedMessage SplitType(std::string_view text) {
    // "System.IOException: disk: full" gives the type "System.IOException" and the message "disk:
    // full". "Load failed: x" gives nothing, as its first word has no colon.
    const std::size_t colon = text.substr(0, text.find_first_of(" \t\n\v\f\r")).rfind(':');
    if (!IsPastStart(colon)) return {};
    return {text.substr(0, colon), Trim(text.substr(colon + 1))};
}

// The leading line break keeps the new frames apart from a trace that is already there; the blank
// line it leaves in an empty one is dropped by `CleanTrace`.
void AppendFrames(CrashReport& report, std::string_view frames) { report.stackTrace.append("\n").append(Trim(frames)); }

void ReadUnhandled(CrashReport& report, std::string_view text) {
    const auto [type, detail] = SplitType(Trim(text));
    const std::size_t dot = type.rfind('.');
    report.name = IsPastStart(dot) ? type.substr(dot + 1) : type;
    report.reason = detail;

    // "no key at A.Get () at B.Run ()" gives the reason "no key" and the frames "A.Get ()" and
    // "B.Run ()", each on its own line.
    if (const std::size_t at = detail.find(kFrameMark); IsPastStart(at)) {
        report.reason = detail.substr(0, at);
        const std::string frames = ReplaceAll(detail.substr(at + kFrameMark.size()), kFrameMark, "\n");
        AppendFrames(report, ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", ""));
    }

    const bool isScript = report.name == "LuaScriptException" && detail.find(".lua") != kAbsent;
    // This searches the full detail again, so the reason found here replaces one that was cut at "
    // at ".
    if (const std::size_t at = detail.find(kScriptTraceMark); isScript && IsPastStart(at)) {
        report.reason = detail.substr(0, at);
        AppendFrames(report, ReplaceAll(detail.substr(at + kScriptTraceMark.size()), " [", " \n["));
    }
}

bool IsNoise(std::string_view frame) {
    return frame.empty() || frame.find("..ctor") != kAbsent ||
           std::ranges::any_of(kNoisePrefixes, [&](std::string_view prefix) { return frame.starts_with(prefix); });
}

std::string CleanFrame(std::string_view frame) {
    std::string lower(frame);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Positions in the lower-case copy fit the original, as the length is the same. "Door:Open ()
    // (at /build/Assets/Door.cs:12)" becomes "Door.Open () (at /Assets/Door.cs:12)", where the
    // colon before the line number survives.
    const std::size_t place = lower.find("(at");
    const std::size_t path = lower.find("/assets/");
    if (!IsPastStart(place) || !IsPastStart(path)) return ReplaceAll(frame, ":", ".");
    return fmt::format("{}(at {}", ReplaceAll(frame.substr(0, place), ":", "."), frame.substr(path));
}

}  // namespace

CrashReport CrashReport::FromLogEntry(LogPriority priority, std::string_view message, std::string_view stackTrace) {
    CrashReport report{.stackTrace = std::string(stackTrace)};
    if (priority == LogPriority::Assert && message.find("Exception") != kAbsent) {
        const TypedMessage typed = SplitType(message);
        report.name = typed.type;
        report.reason = typed.message;
    } else if (priority == LogPriority::Error && message.starts_with(kUnhandledPrefix)) {
        ReadUnhandled(report, message.substr(kUnhandledPrefix.size()));
    }
    // An Assert message of "IOException:" yields a name but no text after it, so the whole message
    // becomes the reason.
    if (report.reason.empty()) report.reason = message;
    // The name is never left empty, so `Send` does not drop a log entry for lack of one.
    if (report.name.empty()) report.name = fmt::format("Plexa{}", engine::EnumName(priority));
    return report;
}

std::string CrashReport::CleanTrace(std::string_view stackTrace) {
    std::string cleaned;
    for (const std::string& line : engine::Split(stackTrace, '\n')) {
        const std::string_view frame = Trim(line);
        if (!IsNoise(frame)) cleaned.append(CleanFrame(frame)).append("\n");
    }
    return cleaned;
}

}  // namespace proDrav
