#pragma once

#include <sys/types.h>
#include <optional>
#include <string>

namespace engine {

/// A user as the system's user database knows it.
struct UserAccount {
    std::string name;
    std::string home;
};

/// Nothing where the user database has no entry for `user`.
std::optional<UserAccount> FindUserAccount(uid_t user);

}  // namespace engine
