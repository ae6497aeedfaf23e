#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one keyframed clip on its object and that object's descendants: pop-ins, pulses, reels, bobbing.
/// A looping clip is decoration, so it is only worked out for frames that are drawn.
class Animation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning.
    void Play();
    bool IsPlaying() const { return m_isPlaying; }

private:
    struct Track;

    /// A track's object, and what is needed to play on top of the transform it came with.
    struct Subject {
        ObjectRef object;
        Quat restRotation;
        Vec3 restScale;
        Vec3 appliedOffset;
    };

    void Awake() override;
    void OnEnable() override;
    void Animate() override;
    void BeforeDraw() override;

    double Clock() const;
    void Apply();

    std::shared_ptr<const std::vector<Track>> m_tracks;
    bool m_autoplay = true;
    bool m_loop = false;
    bool m_unscaled = false;
    float m_delay = 0;

    std::vector<Subject> m_subjects;
    float m_length = 0;
    double m_startedAt = 0;
    bool m_isPlaying = false;
};

}  // namespace engine
