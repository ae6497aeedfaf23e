#pragma once

namespace engine {

/// Keeps the game at its fixed frame rate in real time, whatever the display's. It is only arithmetic: its owner
/// reads the clock and sleeps.
class FramePacer {
public:
    /// A stall is made up for by this many frames at most, so that it never becomes a jump.
    static constexpr int kMaxFramesAtOnce = 5;

    /// How many game frames to play now that `seconds` more have passed; none when it is too early.
    int Advance(double seconds);
    double SecondsUntilNextFrame() const;

private:
    /// Frames of real time that the game has not played yet.
    double m_owed = 1;
};

}  // namespace engine
