/*
 * Reads `states` maps into model states, whose tracks hold timed keys for one channel of one
 * joint. `ReadStates` finds or creates the state, and a `StateReader` then expands each track
 * entry into one track per channel, and into both sides when the joint is mirrored. Values are
 * written for the right side and flipped on the way into a left joint's track. Keys get their
 * times first and their slopes afterwards, because a slope depends on both neighbours.
 */
#include "bake/models/motions.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace bake::models {
namespace {

using engine::ModelState;
using engine::ModelTrack;
using Channel = ModelTrack::Channel;
using Key = ModelTrack::Key;

constexpr float kDefaultFade = 0.1f;

struct ChannelSource {
    const char* field;
    Channel channel;
    glm::vec3 mirrored;  ///< Turns a right joint's value into its left twin's.
};
// Mirroring across x = 0 negates the x of a move. A turn about x looks the same in the mirror,
// while turns about y and z reverse. `spin` picks the turn entry by its index, so the order
// matters.
const ChannelSource kChannels[] = {
    {"move", Channel::Move, {-1, 1, 1}},
    {"turn", Channel::Turn, {1, -1, -1}},
    {"size", Channel::Size, {1, 1, 1}},
};

struct Timing {
    float length = 0;
    bool loops = false;
};

/// A list spreads its values evenly over the length; a map gives each value's time.
std::vector<std::pair<float, SourceNode>> TimedValues(const SourceNode& source, Timing timing) {
    std::vector<std::pair<float, SourceNode>> values;
    if (source.IsMap()) {
        for (const auto& [time, value] : source.Fields()) {
            // Strictly rising times also keep `Slope` from dividing by zero.
            if (!values.empty() && time.Number() <= values.back().first) time.Fail("key times must rise");
            if (time.Number() < 0 || time.Number() > timing.length) time.Fail("key time outside the state");
            values.emplace_back(time.Number(), value);
        }
    } else if (source.IsList()) {
        const std::vector<SourceNode> items = source.Items();
        // A loop needs one more span, for the way from the last value back to the first. Over a
        // length of 2, four looping values fall at 0, 0.5, 1 and 1.5, while three values that do
        // not loop fall at 0, 1 and 2. A single value counts as one span, which avoids a division
        // by zero.
        const auto spans = static_cast<float>(timing.loops || items.size() == 1 ? items.size() : items.size() - 1);
        for (const SourceNode& item : items) values.emplace_back(timing.length * values.size() / spans, item);
    } else {
        values.emplace_back(0.0f, source);
    }
    if (values.empty()) source.Fail("no keys");
    return values;
}

/// Flows through a key on the way up or down, but comes to rest at a turning point, so it never overshoots.
glm::vec3 Slope(const Key& before, const Key& key, const Key& after) {
    const glm::vec3 in = (key.value - before.value) / (key.time - before.time);
    const glm::vec3 out = (after.value - key.value) / (after.time - key.time);
    glm::vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Rates of opposite sign, or a flat side, mark a turning point on this axis, and its slope
        // stays 0.
        if (in[axis] * out[axis] <= 0) continue;
        // The gentler side sets the limit. Rates of 2 and 4 give 4.5, within the limit of 6; rates
        // of 1 and 9 would give 7.5 and are held to 3.
        const float limit = 3 * std::min(std::abs(in[axis]), std::abs(out[axis]));
        slope[axis] = std::clamp(0.75f * (in[axis] + out[axis]), -limit, limit);
    }
    return slope;
}

std::vector<Key> ReadKeys(const SourceNode& source, Timing timing) {
    std::vector<Key> keys;
    for (const auto& [time, value] : TimedValues(source, timing)) keys.push_back({time, value.Triple()});
    // A loop whose keys stop short of its full length gets a copy of the last key before the start
    // and of the first key after the end. With length 1 and keys at 0, 0.25, 0.5 and 0.75, the
    // copies land at -0.25 and 1. Keys that already span the whole length need no copies.
    const bool wraps = timing.loops && keys.size() > 1 && keys.back().time - keys.front().time < timing.length;
    if (wraps) {
        // Copied by value, because the insertion below moves the elements.
        const Key first = keys.front();
        const Key last = keys.back();
        keys.insert(keys.begin(), {last.time - timing.length, last.value});
        keys.push_back({first.time + timing.length, first.value});
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = Slope(keys[i - 1], keys[i], keys[i + 1]);
    if (wraps) {
        // The copies have a neighbour on one side only, so they take the slopes of the keys they
        // repeat, which keeps the motion smooth across the seam.
        keys.front().slope = keys[keys.size() - 2].slope;
        keys.back().slope = keys[1].slope;
    }
    return keys;
}

// Both slopes equal the average rate, so the turn neither eases in nor out. A looping spin of
// whole turns, such as 360, ends in the pose where it began.
std::vector<Key> SpinKeys(glm::vec3 degrees, float length) {
    return {{0, glm::vec3(0), degrees / length}, {length, degrees, degrees / length}};
}

class StateReader {
public:
    StateReader(const Rig& rig, ModelState& state, bool loops) : m_rig(rig), m_state(state), m_loops(loops) {}

    void ReadTrack(const SourceNode& source) {
        source.AllowOnly({"joint", "move", "turn", "size", "spin", "show", "every", "lag", "alternate"});
        // `every` gives a track its own repeating period, whatever the length of the state and
        // whether or not that loops.
        const Timing timing =
            source["every"] ? Timing{source["every"].Positive(), true} : Timing{m_state.length, m_loops};
        const float lag = source["lag"].Or(0.0f);
        ReadChannels(source, m_rig.Resolve(source["joint"], Rig::Side::Right), timing, lag);
        // A mirrored joint is named without its side. Naming "armL" outright resolves to that
        // joint alone and stops here, though its values are still flipped in `Add`.
        if (!m_rig.IsMirrored(source["joint"].Text())) return;
        // Delays the left side by half a period, as for walking legs: with a length of 0.8 it lags
        // by a further 0.4.
        const float offbeat = source["alternate"].Or(false) ? timing.length / 2 : 0;
        ReadChannels(source, m_rig.Resolve(source["joint"], Rig::Side::Left), timing, lag + offbeat);
    }

private:
    void ReadChannels(const SourceNode& source, std::uint8_t joint, Timing timing, float lag) {
        // A period of 0 marks a track that does not repeat.
        const ModelTrack blank{.joint = joint, .period = timing.loops ? timing.length : 0, .lag = lag, .keys = {}};
        for (const ChannelSource& channel : kChannels) {
            if (source[channel.field]) Add(blank, channel, ReadKeys(source[channel.field], timing));
        }
        if (source["spin"]) Add(blank, kChannels[1], SpinKeys(source["spin"].Triple(), timing.length));
        if (source["show"]) ReadShow(blank, source, timing);
    }

    void Add(ModelTrack track, const ChannelSource& channel, std::vector<Key> keys) {
        if (m_rig.IsLeft(track.joint)) {
            for (Key& key : keys) key = {key.time, key.value * channel.mirrored, key.slope * channel.mirrored};
        }
        track.channel = channel.channel;
        track.keys = std::move(keys);
        m_state.tracks.push_back(std::move(track));
    }

    /// On a joint with variants the keys name the one to show; on any other they are true or false.
    void ReadShow(ModelTrack blank, const SourceNode& source, Timing timing) {
        blank.channel = Channel::Show;
        const std::vector<std::uint8_t> variants = m_rig.Variants(blank.joint);
        // Each variant gets its own track, and all read the same keys. For variants "open" and
        // "shut", the keys open, shut become 1, 0 on the first and 0, 1 on the second, so one is
        // shown at a time.
        for (const std::uint8_t joint : variants.empty() ? std::vector{blank.joint} : variants) {
            ModelTrack& track = m_state.tracks.emplace_back(blank);
            track.joint = joint;
            for (const auto& [time, value] : TimedValues(source["show"], timing)) {
                const bool shown = variants.empty() ? value.Or(true) : Variant(source["joint"], value) == joint;
                track.keys.push_back({time, glm::vec3(shown ? 1 : 0)});
            }
        }
    }

    std::uint8_t Variant(const SourceNode& joint, const SourceNode& name) const {
        const auto variant = m_rig.Find(joint.Text() + "." + name.Text());
        if (!variant) name.Fail("'" + joint.Text() + "' has no variant '" + name.Text() + "'");
        return *variant;
    }

    const Rig& m_rig;
    ModelState& m_state;
    bool m_loops;
};

}  // namespace

std::vector<ModelState> ReadStates(const std::vector<SourceNode>& sources, const Rig& rig) {
    std::vector<ModelState> states;
    std::vector<bool> loops;
    std::vector<SourceNode> followers;
    for (const SourceNode& map : sources) {
        for (const auto& [name, source] : map.Fields()) {
            // Equals `states.size()` when the name is new. A repeated name may only add tracks,
            // since the timing comes from the first definition.
            const auto index =
                static_cast<std::size_t>(std::ranges::find(states, name.Text(), &ModelState::name) - states.begin());
            if (index < states.size()) {
                source.AllowOnly({"tracks"});
            } else {
                source.AllowOnly({"loop", "length", "next", "fade", "tracks"});
                if (source["next"]) followers.push_back(source["next"]);
                // `loop` holds the length of a state that repeats, and wins over `length` if both
                // are given. This entry must be pushed before the state, whose length is chosen by
                // `loops.back()`; the two vectors share their indices.
                loops.push_back(static_cast<bool>(source["loop"]));
                states.push_back({.name = name.Text(),
                                  .next = source["next"] ? source["next"].Text() : "",
                                  .length = source[loops.back() ? "loop" : "length"].Positive(),
                                  .fade = source["fade"].Or(kDefaultFade),
                                  .tracks = {}});
            }
            // The reader refers to an element of `states`, so it must not outlive this pass: the
            // next new state may move them all.
            StateReader reader(rig, states[index], loops[index]);
            for (const SourceNode& track : source["tracks"].Items()) reader.ReadTrack(track);
        }
    }
    // Checked once all maps are read, so that `next` may name a state defined later.
    for (const SourceNode& next : followers) {
        if (std::ranges::count(states, next.Text(), &ModelState::name) == 0) {
            next.Fail("unknown state '" + next.Text() + "'");
        }
    }
    return states;
}

}  // namespace bake::models
