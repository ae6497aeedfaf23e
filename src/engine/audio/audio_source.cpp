/*
 * Keeps the end time as its record of what plays, and leaves the sound itself to the run's
 * speaker.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/audio/speaker.h"
#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.125f;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::Describe(Fields& fields) { fields("clip", m_clip)("loop", m_loop)("pitch", m_pitch); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    if (!m_clip || !IsRunning()) return;

    const float pitch = std::clamp(m_pitch, kLowestPitch, kHighestPitch);
    // A 3-second clip at pitch 2 ends after 1.5 seconds; the clamp keeps a pitch of 0 from
    // dividing.
    m_endsAt = m_loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + m_clip->Length() / pitch;
    RunLocal<Speaker>().Play(*this, pitch);
}

void AudioSource::Stop() {
    // The end time stays above 0 after a clip runs out, so the speaker is still told once; a
    // second Stop does nothing.
    if (std::exchange(m_endsAt, 0) > 0) RunLocal<Speaker>().Stop(*this);
}

bool AudioSource::IsPlaying() const { return Time::UnscaledNow() < m_endsAt; }

}  // namespace engine
