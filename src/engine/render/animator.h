#pragma once

#include <string>
#include <string_view>

#include "engine/render/model.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays the named states of the model that is drawn on its object or below it. It only notes what was played and
/// when; a pose is worked out when a renderer asks for one, so an animator that is not drawn costs nothing.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades over to `state`. The state that is playing already goes on undisturbed.
    void Play(std::string_view state);
    /// Empty while the model's first state plays because no other was asked for.
    const std::string& State() const { return m_current.state; }

    /// The joints of `model` at this moment. A state that the model lacks is drawn as its first.
    Model::Palette PaletteFor(const Model& model);

private:
    struct Playback {
        std::string state;
        double startedAt = 0;

        float Elapsed() const;
        const ModelState* StateIn(const Model& model) const;
    };

    void OnEnable() override;

    void Begin(std::string_view state, double at);
    void Glance(const Model& model, Model::Pose& pose) const;

    Playback m_current;
    Playback m_previous;
    bool m_hasPrevious = false;
    /// Lets a character that runs across the screen turn its face a little towards the camera.
    bool m_glances = false;
};

}  // namespace engine
