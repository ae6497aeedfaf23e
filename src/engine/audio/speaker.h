#pragma once

#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

/// The run's sound device, opened for the first sound. It is only told what to play and never asked: in a run
/// without a window, or on a machine without a device, it does nothing and the game is none the wiser.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void Play(const AudioSource& source, float pitch);
    void Stop(const AudioSource& source);

private:
    struct Playback;

    bool IsUnison(const AudioClip& clip) const;

    /// One entry for each of the mixer's channels; empty without a device.
    std::vector<Playback> m_channels;
};

}  // namespace engine
