#include "engine/core/device.h"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/md5.h"

namespace engine {

std::string DeviceId() {
    std::string machine = ReadFile("/etc/machine-id").value_or("");
    if (machine.empty()) machine = std::to_string(gethostid());
    // The system's own identifier is confidential, so only a digest that is particular to this game leaves it.
    return fmt::format("{:02x}", fmt::join(Md5("morvat:" + machine), ""));
}

}  // namespace engine
