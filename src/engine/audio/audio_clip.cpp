/*
 * Accepts a WAV file by copying out a fixed 44-byte header, then hands out the samples as a slice
 * that shares the file's bytes. A file with extra chunks before the samples is refused, because
 * the data tag must stand at its fixed place.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

/// The plain form of a WAV file's header, which the bake writes.
struct WavHeader {
    char riff[4];
    std::uint32_t fileBytes;
    char waveFormat[8];
    std::uint32_t formatBytes;
    std::uint16_t encoding, channels;
    std::uint32_t rate, bytesPerSecond;
    std::uint16_t frameBytes, bits;
    char data[4];
    std::uint32_t dataBytes;
};
static_assert(sizeof(WavHeader) == 44);

constexpr int kPcm = 1;
constexpr int kSampleBytes = 2;
constexpr std::uint32_t kLowestRate = 8000;
constexpr std::uint32_t kHighestRate = 192000;

// The samples must make whole frames: a stereo clip's bytes divide by 4, a mono clip's by 2.
bool IsPlayable(const WavHeader& header) {
    return std::string_view(header.riff, 4) == "RIFF" && std::string_view(header.waveFormat, 8) == "WAVEfmt " &&
           std::string_view(header.data, 4) == "data" && header.encoding == kPcm && header.bits == 8 * kSampleBytes &&
           (header.channels == 1 || header.channels == 2) && header.rate >= kLowestRate &&
           header.rate <= kHighestRate && header.dataBytes > 0 &&
           header.dataBytes % (header.channels * kSampleBytes) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const Blob& file, AssetStore& /*store*/) {
    // SDL's reader would copy the samples, and music is megabytes long.
    WavHeader header{};
    if (file.View().size() >= sizeof header) std::memcpy(&header, file.View().data(), sizeof header);
    // A file shorter than the header leaves it all zero and fails the first test, so the
    // subtraction cannot wrap below zero.
    if (!IsPlayable(header) || header.dataBytes > file.View().size() - sizeof header) {
        throw std::runtime_error("not a plain 16-bit WAV file");
    }
    return std::make_shared<AudioClip>(file.Slice(sizeof header, header.dataBytes), header.rate, header.channels);
}

// 176400 bytes of stereo at 44100 make 88200 samples, 44100 frames and 1 second.
double AudioClip::Length() const { return static_cast<double>(Samples().size()) / kSampleBytes / m_channels / m_rate; }

}  // namespace engine
