#include "bench/measure.h"

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/core/text.h"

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
        if (double kilobytes = 0; word == key && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the system does not report the process's memory");
}

}  // namespace

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

double ProcessAgeMs() {
    // Counted from the end of the program's name, which may hold spaces.
    constexpr std::size_t kStartTimeField = 20;
    std::string stat;
    std::getline(std::ifstream("/proc/self/stat"), stat);
    const double startTicks = std::stod(engine::Split(stat.substr(stat.rfind(')')), ' ').at(kStartTimeField));
    return 1000 * (Seconds(CLOCK_BOOTTIME) - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

double ProcessorSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }
double ResidentMb() { return StatusMb("VmRSS:"); }
double PeakResidentMb() { return StatusMb("VmHWM:"); }

}  // namespace bench
