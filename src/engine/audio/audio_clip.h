#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/blob.h"

namespace engine {

class AssetStore;

/// A sound or a piece of music: 16-bit samples, shared by every source that plays it.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".wav";

    /// Throws on anything but a plain 16-bit WAV file.
    static std::shared_ptr<AudioClip> Decode(const Blob& file, AssetStore& store);

    AudioClip(Blob samples, int rate, int channels)
        : m_samples(std::move(samples)), m_rate(rate), m_channels(channels) {}

    /// In seconds, at pitch 1.
    double Length() const;

    /// Little-endian, with the channels interleaved.
    std::string_view Samples() const { return m_samples; }
    int Rate() const { return m_rate; }
    int Channels() const { return m_channels; }

private:
    Blob m_samples;
    int m_rate;
    int m_channels;
};

}  // namespace engine
