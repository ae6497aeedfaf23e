#pragma once

#include <compare>
#include <cstdint>

namespace engine {

/// A local calendar date and time of day. The default is the earliest one.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    static DateTime FromUnixSeconds(std::int64_t seconds);
    std::int64_t ToUnixSeconds() const;

    bool IsValid() const;

    auto operator<=>(const DateTime&) const = default;
};

/// The player's clock and calendar: the system's, unless a stepped run has set its own.
namespace WallClock {

std::int64_t UnixSeconds();
DateTime Now();

/// From here on the clock starts at `unixSeconds` and runs with the game's frames.
void Set(std::int64_t unixSeconds);

}  // namespace WallClock
}  // namespace engine
