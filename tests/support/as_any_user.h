#pragma once

namespace support {

/// While it lives, the thread that made it is refused what the modes of files refuse, as any user but root is,
/// even where the tests run as root. Elsewhere it changes nothing.
class AsAnyUser {
public:
    AsAnyUser();
    ~AsAnyUser();
    AsAnyUser(const AsAnyUser&) = delete;
    AsAnyUser& operator=(const AsAnyUser&) = delete;

private:
    unsigned m_effective[2] = {};
    bool m_isChanged = false;
};

}  // namespace support
