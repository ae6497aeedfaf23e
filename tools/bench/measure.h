/*
 * Times code by the steady clock, which changes to the system's time do not disturb, and declares
 * the process's figures.
 */
#pragma once

#include <chrono>
#include <vector>

/// What the operating system can tell about this process.
namespace bench {

inline double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Drops what `function` returns; its exceptions pass through.
template <class Function>
double MillisecondsFor(Function&& function) {
    const auto start = std::chrono::steady_clock::now();
    function();
    return MillisecondsSince(start);
}

double Median(std::vector<double> samples);

double ProcessorSeconds();
double ResidentMb();
double PeakResidentMb();

}  // namespace bench
