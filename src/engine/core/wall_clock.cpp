/*
 * Converts between Unix seconds and local calendar fields, and tells the current time. Until `Set`
 * is called in a run, that is the system's time; from then on it is worked out from the frames
 * counted since the call. The setting is a run-local, so the next run begins on the system's clock
 * again.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"

namespace engine {
namespace {

constexpr int kTmFirstYear = 1900;

struct SteppedClock {
    std::optional<std::int64_t> secondsWhenSet;
    std::int64_t frameWhenSet = 0;
};

std::chrono::year_month_day DateOf(const DateTime& time) {
    return std::chrono::year(time.year) / time.month / time.day;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm tm{};
    // A time whose year does not fit a `tm` gives the default date.
    if (!localtime_r(&time, &tm)) return {};
    return {tm.tm_year + kTmFirstYear, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t DateTime::ToUnixSeconds() const {
    std::tm tm{};
    tm.tm_year = year - kTmFirstYear;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Negative lets `mktime` find out whether daylight saving applies at that date; 0 would
    // declare standard time and shift summer times.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

bool DateTime::IsValid() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain ranges come first because chrono need not preserve a month or day above 255.
    // `ok()` then rejects days that the month lacks, such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && DateOf(*this).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

std::int64_t WallClock::UnixSeconds() {
    const auto& clock = RunLocal<SteppedClock>();
    if (!clock.secondsWhenSet) return std::time(nullptr);
    // Integer division: the clock moves on by one second after each full kFramesPerSecond frames.
    return *clock.secondsWhenSet + (Time::Frame() - clock.frameWhenSet) / Time::kFramesPerSecond;
}

DateTime WallClock::Now() { return DateTime::FromUnixSeconds(UnixSeconds()); }

void WallClock::Set(std::int64_t unixSeconds) { RunLocal<SteppedClock>() = {unixSeconds, Time::Frame()}; }

std::int64_t WallClock::StampTime(std::int64_t stamp, std::int64_t now) {
    // With `now` at 1000000, a stamp of 1003600 leads by 3600 and gives 1000000, while 1086401
    // leads by 86401, one past the limit, and gives 0.
    if (stamp <= now) return stamp;
    // The lead is positive and may pass the largest signed value; it fits unsigned.
    const std::uint64_t lead = static_cast<std::uint64_t>(stamp) - static_cast<std::uint64_t>(now);
    return lead <= static_cast<std::uint64_t>(kStampLeadSeconds) ? now : 0;
}

}  // namespace engine
