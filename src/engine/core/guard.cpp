#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

void ReportCurrentException() {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& exception) {
        WriteLog(LogLevel::Exception, exception.what());
    } catch (...) {
        WriteLog(LogLevel::Exception, "Unknown exception");
    }
}

}  // namespace engine
