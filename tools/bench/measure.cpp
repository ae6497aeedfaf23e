/*
 * Gets processor time from a POSIX clock and memory from Linux's /proc/self/status, and picks
 * medians.
 */
#include "bench/measure.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double StatusMb(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // A line "VmRSS: 20480 kB" gives 20480 / 1024 = 20.
        if (double kilobytes = 0; word == key && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not report the process's memory");
}

}  // namespace

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // An even count yields the upper middle, so 1, 2, 3, 4 give 3; an empty list throws.
    return samples.at(samples.size() / 2);
}

double ProcessorSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace bench
