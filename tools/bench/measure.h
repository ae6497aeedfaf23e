#pragma once

#include <chrono>
#include <vector>

/// What the operating system can tell about this process.
namespace bench {

template <class Function>
double MillisecondsFor(Function&& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples);

/// Since the kernel started the process, so loading the libraries counts too.
double ProcessAgeMs();
double ProcessorSeconds();
double ResidentMb();
double PeakResidentMb();

}  // namespace bench
