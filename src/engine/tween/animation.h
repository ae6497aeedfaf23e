#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one keyframed clip at a time on its object and that object's descendants: pop-ins, pulses, reels, bobbing.
/// A looping clip is decoration, so it is only worked out for frames that are drawn.
class Animation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the current clip from the beginning.
    void Play();
    /// Changes to one of the named clips, after putting back what the last one moved. An unknown name is an error.
    void Play(std::string_view clipName);
    /// Puts everything back as it came.
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

private:
    struct Track;
    struct Clip;

    /// A track's object, and what is needed to play on top of the transform it came with.
    struct Subject {
        ObjectRef object;
        Quat restRotation;
        Vec3 restScale;
        float restOpacity;
        Vec3 appliedOffset;
    };

    void Awake() override;
    void OnEnable() override;
    void Animate() override;
    void BeforeDraw() override;

    void FindSubjects();
    double Clock() const;
    void Apply();

    std::shared_ptr<const OrderedMap<std::string, Clip>> m_clips;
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
