#include "engine/host/frame_pacer.h"

#include <algorithm>

#include "engine/core/frame_time.h"

namespace engine {
namespace {

/// A display that runs at about the game's rate reports times that wobble. Were they taken as they come, a picture
/// would now and then get no game frame and the next one two. So a frame may be played this much of a frame early,
/// and a second one is added only when it is this much late.
constexpr double kSlack = 0.25;

}  // namespace

int FramePacer::Advance(double seconds) {
    m_owed = std::min(m_owed + seconds * Time::kFramesPerSecond, kMaxFramesAtOnce + kSlack);
    const int frames = m_owed < 1 - kSlack ? 0 : std::max(static_cast<int>(m_owed - kSlack), 1);
    m_owed -= frames;
    return frames;
}

double FramePacer::SecondsUntilNextFrame() const { return std::max(1 - m_owed, 0.0) / Time::kFramesPerSecond; }

}  // namespace engine
