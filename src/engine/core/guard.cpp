#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/stack_trace.h"

namespace engine {

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        // In the form "Type: message", by which a reader of the log tells what was thrown.
        WriteLog(LogLevel::Exception, fmt::format("{}: {}", ShortTypeName(typeid(exception)), exception.what()));
    } catch (...) {
        WriteLog(LogLevel::Exception, "Unknown exception");
    }
}

}  // namespace engine
