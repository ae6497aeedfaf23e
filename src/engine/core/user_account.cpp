#include "engine/core/user_account.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

/// Room for an entry: the first try, where the system names no size, and the most.
constexpr std::size_t kLeastEntryBytes = std::size_t{1} << 14;
constexpr std::size_t kMostEntryBytes = std::size_t{1} << 20;

}  // namespace

std::optional<UserAccount> FindUserAccount(uid_t user) {
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : kLeastEntryBytes);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < kMostEntryBytes) {
        buffer.resize(buffer.size() * 2);
    }
    if (!found) return std::nullopt;
    return UserAccount{found->pw_name ? found->pw_name : "", found->pw_dir ? found->pw_dir : ""};
}

}  // namespace engine
