#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and stops when its object is hidden or destroyed. The time scale does not affect it.
/// Loop, pitch and volume take effect with the next `Play`.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Stops whatever was playing. The clip may be null.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool IsLooping() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    /// A factor on speed and pitch alike.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }

    /// Starts from the beginning. Nothing plays without a clip, or on an inactive object.
    void Play();
    void Stop();

    /// Goes by the frame clock and not by the device, so that a run turns out the same with and without sound.
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_pitch = 1;

    double m_endsAt = 0;
};

}  // namespace engine
