/*
 * Reads keyframed tracks and poses the objects they name. FindSubjects pairs each track with its
 * object and the state it rests in, Play notes the start time, and Apply works out every pose from
 * the clock rather than from the last frame. A clip that ends is applied in Animate, a looping one
 * in BeforeDraw, and each phase suspends itself when it has nothing to do. Tracks and subjects are
 * matched by index, so the two must change together.
 */
#include "engine/tween/animation.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

/// What a key's value means where components are left out.
enum class Channel { Offset, Rotation, Factor };

/// Keys written as [seconds, value] or [seconds, value, ease of the way there].
template <Channel kChannel>
struct Curve {
    struct Key {
        float time = 0;
        Vec3 value;
        Ease ease = Ease::InOutSine;
    };

    // A lone number turns about z. A pair leaves z neutral: [2, 3] becomes (2, 3, 0) as an offset
    // and (2, 3, 1) as a factor, which keeps the depth unscaled.
    static Vec3 ReadValue(const Value& value) {
        if (value.IsNumber() && kChannel == Channel::Rotation) return {0, 0, value.AsFloat()};
        if (value.IsList() && value.Items().size() == 2) return {value.AsVec2(), kChannel == Channel::Factor ? 1 : 0};
        return value.AsVec3();
    }

    static Curve FromValue(const Value& source, const ReadContext& context) {
        Curve curve;
        for (const Value& item : source.Items()) {
            const std::vector<Value> parts = item.Items();
            if (parts.size() != 2 && parts.size() != 3)
                item.Fail("a key is [seconds, value] or [seconds, value, ease]");
            Key key{parts[0].AsFloat(), ReadValue(parts[1])};
            if (parts.size() == 3) ReadField(key.ease, parts[2], context);
            // Length is the time of the key before, or 0 for the first one, so a negative time is
            // refused. Two keys may share a time, which makes the value jump there.
            if (key.time < curve.Length()) item.Fail("keys must be in order of time");
            curve.keys.push_back(key);
        }
        return curve;
    }

    explicit operator bool() const { return !keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    // Needs at least one key, so callers test the curve first. Before the first key and after the
    // last one the nearest value holds. The ease is that of the key ahead: with keys at 0 and 2
    // seconds, 0.5 gives a progress of 0.25. The key ahead is strictly later than the time asked
    // for, so the division is never by zero, even where keys share a time.
    Vec3 At(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    std::vector<Key> keys;
};

/// Kept as a path, because the tracks are shared by all copies of the object.
struct TargetPath {
    static TargetPath FromValue(const Value& source, const ReadContext& context) {
        // Checked while reading, so that a wrong path is reported at its place in the source;
        // FindSubjects looks the object up again for each component.
        if (!context.object.Find(source.AsText())) source.Fail("there is no object '" + source.AsText() + "'");
        return {source.AsText()};
    }

    std::string path;
};

}  // namespace

struct Animation::Track {
    void Describe(Fields& fields) {
        fields("target", target)("offset", offset)("rotation", rotation)("scale", scale)("opacity", opacity);
    }

    float Length() const { return std::max({offset.Length(), rotation.Length(), scale.Length(), opacity.Length()}); }

    TargetPath target;
    Curve<Channel::Offset> offset;
    Curve<Channel::Rotation> rotation;
    Curve<Channel::Factor> scale;
    Curve<Channel::Factor> opacity;
};

struct Animation::Clip {
    void Describe(Fields& fields) { fields("tracks", tracks)("loop", loop); }

    std::shared_ptr<const std::vector<Track>> tracks;
    bool loop = false;
};

void Animation::Describe(Fields& fields) {
    fields("tracks", m_tracks)("autoplay", m_autoplay)("loop", m_loop)("unscaled", m_unscaled)("delay", m_delay);
    fields("clips", m_clips);
}

void Animation::Awake() { FindSubjects(); }

// Takes the present pose as the rest pose, so it must run while no clip has its changes applied.
// The longest track sets the length; shorter ones hold their last value until then.
void Animation::FindSubjects() {
    m_subjects.clear();
    m_length = 0;
    if (!m_tracks) return;
    for (const Track& track : *m_tracks) {
        const ObjectRef object = Object().Find(track.target.path);
        m_subjects.push_back({object, object->LocalRotation(), object->LocalScale(), object->Opacity(), Vec3(0)});
        m_length = std::max(m_length, track.Length());
    }
}

void Animation::OnEnable() {
    if (m_autoplay) Play();
}

void Animation::Play() {
    // With a delay the elapsed time starts out negative, so the first keys are held until it has
    // passed.
    m_startedAt = Clock() + m_delay;
    m_isPlaying = true;
    Resume(m_loop ? Phase::BeforeDraw : Phase::Animate);
    Apply();
}

void Animation::Play(std::string_view clipName) {
    const Clip* clip = m_clips ? m_clips->Find(clipName) : nullptr;
    if (!clip) return LogError("'{}' has no animation clip '{}'", Object().Name(), clipName);
    // Stop still needs the old tracks to know what to put back, and FindSubjects must then see the
    // restored pose. The clip's tracks and loop setting stay in place for later calls of Play
    // without a name.
    Stop();
    m_tracks = clip->tracks;
    m_loop = clip->loop;
    FindSubjects();
    Play();
}

void Animation::Stop() {
    m_isPlaying = false;
    for (std::size_t i = 0; i < m_subjects.size(); ++i) {
        const Track& track = (*m_tracks)[i];
        Subject& subject = m_subjects[i];
        SceneObject* object = subject.object.Get();
        if (!object) continue;
        // Only the clip's own share is taken away, so moves made by others remain. The exchange
        // leaves zero behind, and a second Stop moves nothing.
        if (track.offset) object->SetLocalPosition(object->LocalPosition() - std::exchange(subject.appliedOffset, {}));
        if (track.rotation) object->SetLocalRotation(subject.restRotation);
        if (track.scale) object->SetLocalScale(subject.restScale);
        if (track.opacity) object->SetOpacity(subject.restOpacity);
    }
}

// After a change between a looping clip and one that ends, the phase no longer used suspends
// itself here.
void Animation::Animate() { (m_isPlaying && !m_loop) ? Apply() : Suspend(Phase::Animate); }

void Animation::BeforeDraw() { (m_isPlaying && m_loop) ? Apply() : Suspend(Phase::BeforeDraw); }

double Animation::Clock() const { return m_unscaled ? Time::UnscaledNow() : Time::Now(); }

void Animation::Apply() {
    const double elapsed = Clock() - m_startedAt;
    // Wrapped as a double, before the cast, so that a loop stays precise after running for long.
    // At 5 seconds a loop of 2 seconds is at 1.
    const auto time = static_cast<float>(m_loop && m_length > 0 ? std::fmod(elapsed, m_length) : elapsed);
    // Cleared before the pose is set, so the frame that passes the end still applies the last
    // keys.
    m_isPlaying = m_loop || time < m_length;

    for (std::size_t i = 0; i < m_subjects.size(); ++i) {
        const Track& track = (*m_tracks)[i];
        Subject& subject = m_subjects[i];
        SceneObject* object = subject.object.Get();
        if (!object) continue;
        if (track.offset) {
            // As a difference, so that the game and layouts can still move the object.
            const Vec3 offset = track.offset.At(time);
            object->SetLocalPosition(object->LocalPosition() + offset - std::exchange(subject.appliedOffset, offset));
        }
        if (track.rotation) object->SetLocalRotation(subject.restRotation * FromEuler(track.rotation.At(time)));
        if (track.scale) object->SetLocalScale(subject.restScale * track.scale.At(time));
        // Replaces the object's opacity instead of multiplying it, and reads only the first
        // component.
        if (track.opacity) object->SetOpacity(std::clamp(track.opacity.At(time).x, 0.0f, 1.0f));
    }
}

}  // namespace engine
