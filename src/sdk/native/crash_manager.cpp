/*
 * Collects failures from the log hook, the terminate handler and direct calls to
 * `handleException`, and sends them to the native library. Log entries are filtered by priority
 * and by the reporter's own mark, then parsed into a `CrashReport`; exceptions are turned into one
 * directly. Both ways meet in `Send`, which completes the trace, writes it to the device's log and
 * reports it. The shared `Reporter` holds the hooks and the flags that gate reporting, and nothing
 * is sent until `init` has set them.
 */
#include "sdk/native/crash_manager.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/core/stack_trace.h"
#include "engine/core/text.h"
#include "sdk/native/crash_report.h"

namespace proDrav::CrashManager {
namespace {

constexpr LogPriority autoReportLogLevel = LogPriority::Error;
constexpr bool autoQuitApplicationAfterReport = false;
/// Marks the reporter's own entries.
constexpr std::string_view kOwnEntryMark = "[CrashAgent] <Log>";
/// The frames through which a failure reaches the reporter: the log's writer and the reporter's own ways in.
constexpr std::array<std::string_view, 3> kWaysIn = {"engine.WriteLog (", "CrashManager.onPlexaLogCallbackHandler (",
                                                     "CrashManager.handleException ("};

[[noreturn]] void OnTerminate();

class Hooks {
public:
    ~Hooks() { std::set_terminate(m_previousHandler); }

    std::terminate_handler PreviousHandler() const { return m_previousHandler; }

private:
    engine::LogHook m_logHook{
        [](engine::LogLevel type, std::string_view condition) { onPlexaLogCallbackHandler(condition, {}, type); }};
    std::terminate_handler m_previousHandler = std::set_terminate(&OnTerminate);
};

struct Reporter {
    bool isInited = false;
    std::atomic<bool> isInitedSuccess = false;
    std::atomic<bool> uncaughtAutoReportOnce = false;
    std::optional<Hooks> hooks;

    bool ReportsAutomatically() const { return isInitedSuccess && !uncaughtAutoReportOnce; }
};

Reporter& TheReporter() { return engine::RunLocal<Reporter>(); }

// Only Error and Exception reach the automatic threshold: Warn is 5, Error 6 and Assert 7.
// Exception becomes Assert, the priority under which `FromLogEntry` looks for a type at the start
// of the text.
LogPriority PriorityOf(engine::LogLevel type) {
    switch (type) {
        case engine::LogLevel::Info: return LogPriority::Debug;
        case engine::LogLevel::Warning: return LogPriority::Warn;
        case engine::LogLevel::Error: return LogPriority::Error;
        case engine::LogLevel::Exception: return LogPriority::Assert;
    }
    return LogPriority::Verbose;
}

/// The calling thread's frames from where the failure was seen outwards: those past the outermost way in, or all of
/// them when none is named.
std::string TraceOfFailure() {
    const std::vector<std::string> frames = engine::Split(engine::CurrentStackTrace(), '\n');
    const auto isWayIn = [](std::string_view frame) {
        return std::ranges::any_of(kWaysIn, [&](std::string_view way) { return frame.starts_with(way); });
    };
    // The search runs backwards, and `base()` points one past the match. With ways in at frames 1
    // and 3 of 0 to 5, frames 4 and 5 remain; with no match it is the first frame.
    const auto outermost = std::find_if(frames.rbegin(), frames.rend(), isWayIn).base();
    std::string trace;
    for (auto frame = outermost; frame != frames.end(); ++frame) {
        if (!frame->empty()) trace.append(*frame).append("\n");
    }
    return trace;
}

std::string TraceToSend(const std::string& given) {
    std::string trace = given.empty() ? TraceOfFailure() : given;
    // Tested before the cleaning, so a trace made of noise alone is sent as an empty text and not
    // as "Empty".
    if (trace.empty()) return "Empty";
    try {
        return CrashReport::CleanTrace(trace);
    } catch (const std::exception&) {
        printLog(LogPriority::Warn, "{}", "Error to parse the stack trace");
        return trace;
    }
}

void Send(const CrashReport& report, bool uncaught) {
    if (report.name.empty()) return;
    const std::string trace = TraceToSend(report.stackTrace);
    printLog(LogPriority::Error, "ReportException: {} {}\n*********\n{}\n*********", report.name, report.reason, trace);

    const bool quitProgram = uncaught && autoQuitApplicationAfterReport;
    // An uncaught failure that quits the program would set this and stop further automatic
    // reports. While `autoQuitApplicationAfterReport` is false it stays false, and later failures
    // are still reported.
    TheReporter().uncaughtAutoReportOnce = quitProgram;
    KivSdk::reportException(report.name, report.reason, trace, quitProgram);
}

void ReportUncaught(const std::exception_ptr& uncaught) {
    try {
        // Catching by reference keeps the real type for the `typeid` test. An object that does not
        // derive from `std::exception` passes on to the catch-all in `OnTerminate`.
        std::rethrow_exception(uncaught);
    } catch (const std::exception& exception) {
        // Only the base type is this hook's to report; the platform's own crash handler sees the abort.
        if (typeid(exception) == typeid(std::exception)) handleException(exception, {}, true);
    }
}

void OnTerminate() {
    const Reporter& reporter = TheReporter();
    try {
        const std::exception_ptr uncaught = std::current_exception();
        if (uncaught && reporter.ReportsAutomatically()) ReportUncaught(uncaught);
    } catch (...) {
        engine::Log("CrashAgent: Failed to report uncaught exception");
    }
    // The earlier handler runs after the report. A terminate handler must not return, so `abort`
    // follows if there is none or it comes back.
    if (reporter.hooks && reporter.hooks->PreviousHandler()) reporter.hooks->PreviousHandler()();
    std::abort();
}

}  // namespace

void init() {
    // Made before the reporter, so that it outlives the hooks.
    SdkManager::getSdkApi();

    Reporter& reporter = TheReporter();
    if (std::exchange(reporter.isInited, true)) return;
    registerPlexaExceptionHandler();
    // Set last, so that entries logged while the hooks are being installed are not reported.
    reporter.isInitedSuccess = true;
}

// `emplace` destroys existing hooks first, which restores the earlier terminate handler. A
// repeated call therefore does not record `OnTerminate` as its own predecessor, which would make
// it call itself.
void registerPlexaExceptionHandler() { TheReporter().hooks.emplace(); }

// Direct calls to `handleException` still report after this, since `isInitedSuccess` stays set.
void unregisterPlexaExceptionHandler() { TheReporter().hooks.reset(); }

void onPlexaLogCallbackHandler(std::string_view condition, std::string_view stackTrace, engine::LogLevel type) {
    const LogPriority priority = PriorityOf(type);
    if (priority < autoReportLogLevel || !TheReporter().ReportsAutomatically()) return;
    if (condition.find(kOwnEntryMark) != std::string_view::npos) return;
    Send(CrashReport::FromLogEntry(priority, condition, stackTrace), true);
}

// With the exception text "bad index" and the message "in shop", the reason is "bad index", a line
// break and "***in shop".
void handleException(const std::exception& exception, std::string_view message, bool uncaught) {
    if (!TheReporter().isInitedSuccess) return;
    // An exception carries no frames; those of an uncaught one are still on the stack.
    Send({.name = engine::ShortTypeName(typeid(exception)),
          .reason = message.empty() ? exception.what() : fmt::format("{}\n***{}", exception.what(), message)},
         uncaught);
}

}  // namespace proDrav::CrashManager
