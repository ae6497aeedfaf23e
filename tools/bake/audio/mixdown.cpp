/*
 * Plays each track's notes into a stem, levels it by its loudest moment and adds it to the two
 * channels and the two effect sends. Once all tracks are in, the reverb and the echo are added
 * from those sends. Music is then wrapped into its loop, the loudness is set, and a sound that
 * does not loop is trimmed. The result can be measured for clipping and encoded.
 */
#include "bake/audio/mixdown.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "bake/audio/effects.h"

namespace bake::audio {
namespace {

/// About the time over which the ear adds up loudness.
constexpr double kLoudnessWindow = 0.15;
constexpr double kSilence = 0.001;
constexpr double kClosingFade = 0.02;

void Add(Samples& target, const Samples& source, double gain, std::size_t offset = 0) {
    target.resize(std::max(target.size(), offset + source.size()));
    const auto factor = static_cast<float>(gain);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += factor * source[i];
}

/// The root mean square of the loudest moment.
double Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(kLoudnessWindow);
    double energy = 0;
    // Above zero, so that callers can divide by the loudness of a silent track.
    double most = std::numeric_limits<float>::min();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window of 6615. A shorter sound is still averaged over
        // the whole window, so a brief click counts as quiet.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

Samples PlayTrack(const Track& track) {
    // Music repeats few distinct notes many times, so each is synthesised once.
    std::map<std::pair<Pitch, std::size_t>, Samples> played;
    Samples stem;
    for (const Note& note : track.notes) {
        // Durations are compared in whole samples, so tiny rounding differences still share one
        // entry. The gain is no part of the key, as it is applied on adding.
        const auto [entry, isNew] = played.try_emplace({note.pitch, SampleCount(note.duration)});
        if (isNew) entry->second = PlayNote(track.instrument, Hertz(note.pitch), note.duration);
        Add(stem, entry->second, note.gain, SampleCount(note.start));
    }
    return stem;
}

Stereo MixTracks(const Score& score) {
    Stereo mix;
    Samples toReverb;
    Samples toEcho;
    for (const Track& track : score.tracks) {
        const Samples stem = PlayTrack(track);
        const double gain = ToGain(track.level) / Loudness(stem);
        // The squares of the two factors add up to 2, so the power stays the same at any pan: 1
        // and 1 in the centre, 0 and 1.41 at the far right.
        Add(mix.left, stem, gain * std::sqrt(1 - track.pan));
        Add(mix.right, stem, gain * std::sqrt(1 + track.pan));
        Add(toReverb, stem, gain * track.reverb);
        Add(toEcho, stem, gain * track.echo);
    }

    // Room for whichever effect rings longer. All four buffers get this length because the effects
    // read their send at each index of the mix.
    const std::size_t length = mix.Length() + SampleCount(std::max(score.reverbDecay, EchoTail(score.echoDelay)));
    for (Samples* samples : {&mix.left, &mix.right, &toReverb, &toEcho}) samples->resize(length);
    AddReverb(mix, toReverb, score.reverbDecay);
    AddEcho(mix, toEcho, score.echoDelay);
    return mix;
}

void WrapTail(Samples& samples, std::size_t length) {
    // Only samples past the end are read and only those before it written, so nothing is counted
    // twice. A long tail goes round repeatedly: with a length of 100, sample 250 lands on 50.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void SetLoudness(Stereo& mix, double decibels) {
    const auto gain = static_cast<float>(ToGain(decibels) / std::max(Loudness(mix.left), Loudness(mix.right)));
    for (Samples* channel : {&mix.left, &mix.right}) {
        for (float& sample : *channel) sample *= gain;
    }
}

/// A source stays busy for as long as its clip lasts, so a clip carries no silence.
void TrimTail(Stereo& mix) {
    std::size_t length = mix.Length();
    while (length > 1 && std::abs(mix.left[length - 1]) + std::abs(mix.right[length - 1]) < 2 * kSilence) --length;
    const std::size_t fade = SampleCount(kClosingFade);
    for (Samples* channel : {&mix.left, &mix.right}) {
        channel->resize(length + fade);
        for (std::size_t i = 0; i < fade; ++i) {
            (*channel)[length + i] *= static_cast<float>(1 - Fade(static_cast<double>(i) / static_cast<double>(fade)));
        }
    }
}

template <class Integer>
void PutLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Stereo MixDown(const Score& score) {
    Stereo mix = MixTracks(score);
    if (score.loopLength) {
        WrapTail(mix.left, SampleCount(*score.loopLength));
        WrapTail(mix.right, SampleCount(*score.loopLength));
    }
    SetLoudness(mix, score.loudness);
    // Comes after the loudness is set because the silence threshold is absolute. `WrapTail` comes
    // before it because the wrapped tail can make the loop's start louder.
    if (!score.loopLength) TrimTail(mix);
    return mix;
}

float Peak(const Stereo& sound) {
    float peak = 0;
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
    }
    return peak;
}

std::string EncodeWav(const Stereo& sound) {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kFrameBytes = kChannels * kBits / 8;
    constexpr std::uint32_t kFormatBytes = 16;
    constexpr std::uint32_t kHeaderBytes = 36;
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    const auto dataBytes = static_cast<std::uint32_t>(sound.Length() * kFrameBytes);

    std::string bytes = "RIFF";
    // Counts the bytes after this field: one second has 176400 of data, so 176436.
    PutLittleEndian(bytes, kHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, kFormatBytes);
    PutLittleEndian(bytes, kPcm);
    PutLittleEndian(bytes, kChannels);
    PutLittleEndian<std::uint32_t>(bytes, kSampleRate);
    PutLittleEndian<std::uint32_t>(bytes, kSampleRate * kFrameBytes);
    PutLittleEndian(bytes, kFrameBytes);
    PutLittleEndian(bytes, kBits);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes);
    for (std::size_t i = 0; i < sound.Length(); ++i) {
        for (const float sample : {sound.left[i], sound.right[i]}) {
            // Needs samples from -1 to 1, which `Synthesise` checks through `Peak` beforehand; a
            // larger one would not fit in 16 bits.
            PutLittleEndian(bytes, static_cast<std::int16_t>(std::lrint(sample * kFullScale)));
        }
    }
    return bytes;
}

}  // namespace bake::audio
