#include "support/as_any_user.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {
namespace {

/// Root passes by the modes of files through these two; without them it is held to them as the owner is.
constexpr unsigned kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

bool Get(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

AsAnyUser::AsAnyUser() {
    __user_cap_data_struct data[2]{};
    if (!Get(data) || (data[0].effective & kOverrides) == 0) return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    data[0].effective &= ~kOverrides;
    m_isChanged = Set(data);
}

AsAnyUser::~AsAnyUser() {
    __user_cap_data_struct data[2]{};
    if (!m_isChanged || !Get(data)) return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    Set(data);
}

}  // namespace support
