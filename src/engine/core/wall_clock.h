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

/// How far a stamp may lie ahead of the clock and still count as made just now. A clock that ran fast and is put
/// right, by a time service or by the player, leaves what it stamped ahead of it, by seconds or by hours from a wrong
/// time zone; a stamp further ahead was made on a clock that was plainly wrong.
inline constexpr std::int64_t kStampLeadSeconds = 24 * 3600;

/// When a stamp of Unix seconds was made, as far as the clock at `now` can tell: the stamp itself, or `now` for one
/// ahead of it by no more than kStampLeadSeconds, or 0, as if it had never been made, for one further ahead.
std::int64_t StampTime(std::int64_t stamp, std::int64_t now);

}  // namespace WallClock
}  // namespace engine
