#include "bench/benchmark.h"
#include "engine/core/log.h"

/// morvat-bench: measures the game and prints one "name value" line for each figure.
int main() try {
    engine::SetLogEcho(engine::LogLevel::Warning);
    bench::Benchmark().Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
