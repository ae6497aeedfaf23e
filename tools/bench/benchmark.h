#pragma once

#include <chrono>
#include <functional>
#include <sstream>

#include "drive/driver.h"
#include "support/random_player.h"
#include "support/temp_dir.h"

namespace bench {

/// Plays the real game, on a data folder of its own, and prints one "name value" line for each figure.
class Benchmark {
public:
    Benchmark();

    void Run();

private:
    void MeasureLobby();
    void MeasureBattle();
    void MeasureUndrawnMatches();

    /// Prints the median time of a frame that `step` advances, by itself and over that of a frame of one layer.
    void MeasureFrames(std::string_view name, int frames, const std::function<void()>& step);
    double OneLayerMs();

    /// From the lobby to the first frame of a battle of eight on a large map.
    void EnterMatch();
    void PlayFrame();
    /// Returns the slowest frame's milliseconds.
    double PlayToGameOver();
    void LeaveMatch();

    /// Before the game's start, and after whatever else the process did first: a script that builds the game
    /// and then becomes the benchmark has its own time counted out.
    const std::chrono::steady_clock::time_point m_startedAt = std::chrono::steady_clock::now();
    support::TempDir m_dataDir;
    std::ostringstream m_printed;
    drive::Driver m_driver;
    support::RandomPlayer m_player{1};
};

}  // namespace bench
