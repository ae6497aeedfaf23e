/*
 * Stores models as bytes, reads them back and poses them. Transfer walks the fields in one order
 * for both directions, while Encoder and Decoder decide what copying a value or a count means.
 * Decode hands out a model only after IsConsistent has checked the indices that posing relies on.
 * For drawing, PoseAt gathers a state's tracks into an offset for each joint, and PaletteOf chains
 * these from parent to child into matrices.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <stdexcept>
#include <type_traits>

namespace engine {
namespace {

constexpr std::string_view kMagic = "MODEL1";

/// The file's layout, declared once for both directions. Numbers are stored as they lie in memory: a model is
/// baked by the same build that reads it.
template <typename Archive, typename T>
void Transfer(Archive& archive, T& value) {
    using Plain = std::remove_const_t<T>;
    // The comma fold runs from left to right, so the order of the arguments is the order in the
    // file.
    const auto all = [&](auto&... fields) { (Transfer(archive, fields), ...); };
    if constexpr (std::is_scalar_v<Plain>) {
        archive.Copy(&value, sizeof value);
    } else if constexpr (std::is_same_v<Plain, glm::vec3>) {
        all(value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<Plain, ModelVertex>) {
        all(value.position, value.normal, value.uv.x, value.uv.y, value.joint, value.flags);
        archive.Copy(value.color.data(), value.color.size());
    } else if constexpr (std::is_same_v<Plain, ModelJoint>) {
        all(value.pivot, value.parent, value.shown, value.glance);
    } else if constexpr (std::is_same_v<Plain, ModelTrack::Key>) {
        all(value.time, value.value, value.slope);
    } else if constexpr (std::is_same_v<Plain, Model>) {
        all(value.coarse, value.smooth, value.radius, value.joints, value.states);
    } else if constexpr (std::is_same_v<Plain, ModelMesh>) {
        all(value.vertices, value.indices, value.outlinedIndexCount);
    } else if constexpr (std::is_same_v<Plain, ModelState>) {
        all(value.name, value.next, value.length, value.fade, value.tracks);
    } else if constexpr (std::is_same_v<Plain, ModelTrack>) {
        all(value.joint, value.channel, value.period, value.lag, value.keys);
    } else {
        // Strings and vectors: a count, then the elements one by one. When decoding, Count also
        // resizes the list, so it must come before the loop.
        archive.Count(value);
        for (auto& element : value) Transfer(archive, element);
    }
}

struct Encoder {
    std::string bytes{kMagic};

    void Copy(const void* value, std::size_t size) { bytes.append(static_cast<const char*>(value), size); }
    void Count(const auto& list) {
        const auto count = static_cast<std::uint32_t>(list.size());
        Copy(&count, sizeof count);
    }
};

struct Decoder {
    std::string_view rest;
    bool whole = true;

    void Copy(void* value, std::size_t size) {
        // Once false, this stays false and later copies leave their targets alone, so one check at
        // the end of decoding is enough.
        whole = whole && size <= rest.size();
        if (!whole) return;
        std::memcpy(value, rest.data(), size);
        rest.remove_prefix(size);
    }
    void Count(auto& list) {
        std::uint32_t count = 0;
        Copy(&count, sizeof count);
        // An element takes at least one byte, so a larger count must be false. Checking before the
        // resize keeps a damaged count from demanding a huge allocation.
        whole = whole && count <= rest.size();
        if (whole) list.resize(count);
    }
};

bool IsConsistent(const ModelMesh& mesh, std::size_t joints) {
    return mesh.outlinedIndexCount <= mesh.indices.size() &&
           std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < mesh.vertices.size(); }) &&
           std::ranges::all_of(mesh.vertices, [&](const ModelVertex& vertex) { return vertex.joint < joints; });
}

bool IsConsistent(const Model& model) {
    const std::size_t joints = model.joints.size();
    if (joints > Model::kMaxJoints || !IsConsistent(model.coarse, joints) || !IsConsistent(model.smooth, joints)) {
        return false;
    }
    for (std::size_t i = 0; i < joints; ++i) {
        // PaletteOf reads the parent's matrix while filling the array in order, so a parent must
        // have a lower index. Any negative parent marks a root, and joint 0 must be one.
        if (model.joints[i].parent >= static_cast<int>(i)) return false;
    }
    // ValueAt reads a key even when the time lies before the first, so an empty track cannot be
    // played.
    const auto playable = [&](const ModelTrack& track) { return track.joint < joints && !track.keys.empty(); };
    return std::ranges::all_of(model.states,
                               [&](const ModelState& state) { return std::ranges::all_of(state.tracks, playable); });
}

}  // namespace

// Needs at least one key, and keys in ascending order of time for the binary search.
glm::vec3 ModelTrack::ValueAt(float seconds) const {
    seconds -= lag;
    // Rounding down also wraps negative times: with a period of 2, -0.5 becomes -0.5 + 2 = 1.5.
    if (period > 0) seconds -= period * std::floor(seconds / period);
    const auto after = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *(after - 1);
    // Past the last key its value holds. Show does not blend but steps from key to key.
    if (after == keys.end() || channel == Channel::Show) return before.value;

    // Never zero: the search puts before.time at or below `seconds` and after.time above it.
    const float span = after->time - before.time;
    const float t = (seconds - before.time) / span;
    const float u = 1 - t;
    // A cubic Hermite curve that meets both keys with their slopes, in units per second. With flat
    // slopes and values 0 and 10, a quarter of the way gives 10 * 0.0625 * 2.5 = 1.5625.
    return glm::mix(before.value, after->value, t * t * (3 - 2 * t)) +
           (before.slope * u - after->slope * t) * (t * u * span);
}

const ModelState* Model::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &ModelState::name);
    return found == states.end() ? nullptr : &*found;
}

Model::Pose Model::PoseAt(const ModelState* state, float seconds) const {
    Pose pose;
    for (std::size_t i = 0; i < joints.size(); ++i) pose[i].shown = joints[i].shown != 0;
    if (!state) return pose;
    for (const ModelTrack& track : state->tracks) {
        const glm::vec3 value = track.ValueAt(seconds);
        JointPose& joint = pose[track.joint];
        switch (track.channel) {
            // Offsets start at 0 and sizes at 1, so tracks combine in any order: sizes 2 and 1.5
            // make 3. For Show the last track wins.
            case ModelTrack::Channel::Move: joint.move += value; break;
            case ModelTrack::Channel::Turn: joint.turn += value; break;
            case ModelTrack::Channel::Size: joint.size *= value; break;
            case ModelTrack::Channel::Show: joint.shown = value.x > 0; break;
        }
    }
    return pose;
}

Model::Palette Model::PaletteOf(const Pose& pose) const {
    Palette palette;
    // Entries beyond the model's joints stay identity, so callers can transform the whole array.
    palette.fill(glm::mat4(1));
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const ModelJoint& joint = joints[i];
        const glm::vec3 turn = glm::radians(pose[i].turn);
        // A palette matrix starts from rest-pose model space, so the child's pivot needs no
        // conversion. The parent's size passes down too, and hiding a joint hides everything below
        // it.
        glm::mat4 matrix = joint.parent < 0 ? glm::mat4(1) : palette[joint.parent];
        matrix = glm::translate(matrix, joint.pivot + pose[i].move) * glm::eulerAngleYXZ(turn.y, turn.x, turn.z);
        // Shifting the pivot to the origin first makes it the fixed point of size and turn. With
        // pivot y = 1 and size 2, a vertex at y = 1.5 goes to 0.5, then 1, then 2.
        palette[i] = glm::translate(glm::scale(matrix, pose[i].shown ? pose[i].size : glm::vec3(0)), -joint.pivot);
    }
    return palette;
}

std::string Model::Encode() const {
    Encoder encoder;
    Transfer(encoder, *this);
    return std::move(encoder.bytes);
}

std::shared_ptr<Model> Model::Decode(std::string_view bytes, AssetStore& /*store*/) {
    if (!bytes.starts_with(kMagic)) throw std::runtime_error("not a model");
    Decoder decoder{bytes.substr(kMagic.size())};
    auto model = std::make_shared<Model>();
    Transfer(decoder, *model);
    // Bytes left over are as much an error as bytes missing.
    if (!decoder.whole || !decoder.rest.empty() || !IsConsistent(*model)) throw std::runtime_error("damaged model");
    return model;
}

}  // namespace engine
