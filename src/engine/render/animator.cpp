#include "engine/render/animator.h"

#include "engine/core/frame_time.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// What is shown or hidden does not fade: it follows `to` at once.
JointPose Blend(const JointPose& from, const JointPose& to, float share) {
    Vec3 unturned = from.turn - to.turn;
    unturned -= 360.0f * glm::round(unturned / 360.0f);  // The short way round, after a spin.
    return {glm::mix(from.move, to.move, share), to.turn + unturned * (1 - share), glm::mix(from.size, to.size, share),
            to.shown};
}

}  // namespace

float Animator::Playback::Elapsed() const { return static_cast<float>(Time::Now() - startedAt); }

const ModelState* Animator::Playback::StateIn(const Model& model) const {
    const ModelState* named = model.FindState(state);
    return named || model.states.empty() ? named : &model.states.front();
}

void Animator::Describe(Fields& fields) { fields("state", m_current.state)("glances", m_glances); }

void Animator::OnEnable() {
    m_current.startedAt = Time::Now();
    m_hasPrevious = false;
}

void Animator::Play(std::string_view state) {
    if (state != m_current.state) Begin(state, Time::Now());
}

void Animator::Begin(std::string_view state, double at) {
    // A state that is replaced in the frame it began in was never seen, so there is nothing of it to fade from.
    if (at > m_current.startedAt) {
        std::swap(m_previous, m_current);
        m_hasPrevious = true;
    }
    m_current.state = state;
    m_current.startedAt = at;
}

Model::Palette Animator::PaletteFor(const Model& model) {
    const ModelState* state = m_current.StateIn(model);
    if (state && !state->next.empty() && m_current.Elapsed() >= state->length) {
        Begin(state->next, m_current.startedAt + state->length);
        state = m_current.StateIn(model);
    }

    const float elapsed = m_current.Elapsed();
    Model::Pose pose = model.PoseAt(state, elapsed);
    if (state && m_hasPrevious && elapsed < state->fade) {
        const Model::Pose fading = model.PoseAt(m_previous.StateIn(model), m_previous.Elapsed());
        for (std::size_t i = 0; i < model.joints.size(); ++i)
            pose[i] = Blend(fading[i], pose[i], elapsed / state->fade);
    }
    if (m_glances) Glance(model, pose);
    return model.PaletteOf(pose);
}

void Animator::Glance(const Model& model, Model::Pose& pose) const {
    const float sideways = (Object().LocalRotation() * Vec3(0, 0, 1)).x;
    for (std::size_t i = 0; i < model.joints.size(); ++i) pose[i].turn.y -= model.joints[i].glance * sideways;
}

}  // namespace engine
