#include "bake/audio/effects.h"

#include <array>

namespace bake::audio {
namespace {

// Primes, so that the reflections never line up into a ringing pitch.
constexpr std::array<std::size_t, 8> kRoomDelays = {1009, 1201, 1433, 1657, 1901, 2179, 2447, 2749};
constexpr std::array<std::size_t, 4> kDiffuserDelays = {131, 211, 337, 487};
constexpr float kDiffusion = 0.62f;
constexpr float kRoomBrightness = 0.6f;
constexpr float kRoomGain = 0.35f;

constexpr float kEchoFeedback = 0.4f;
constexpr float kEchoBrightness = 0.4f;
constexpr int kAudibleEchoes = 8;

class DelayLine {
public:
    /// `brightness` runs from 0 to 1, where the line keeps all of its treble.
    explicit DelayLine(std::size_t length, float brightness = 1) : m_samples(length), m_brightness(brightness) {}

    float Output() const { return m_samples[m_position]; }

    void Push(float input) {
        m_dulled += m_brightness * (input - m_dulled);
        m_samples[m_position] = m_dulled;
        if (++m_position == m_samples.size()) m_position = 0;
    }

private:
    Samples m_samples;
    float m_brightness;
    float m_dulled = 0;
    std::size_t m_position = 0;
};

/// Smears sharp attacks without colouring them, so that a drum does not come back as a rattle.
Samples Diffuse(Samples samples) {
    for (const std::size_t length : kDiffuserDelays) {
        DelayLine line(length);
        for (float& sample : samples) {
            const float fed = sample + kDiffusion * line.Output();
            sample = line.Output() - kDiffusion * fed;
            line.Push(fed);
        }
    }
    return samples;
}

}  // namespace

void AddReverb(Stereo& mix, const Samples& send, double decay) {
    std::vector<DelayLine> lines;
    std::vector<float> kept;
    for (const std::size_t length : kRoomDelays) {
        lines.emplace_back(length, kRoomBrightness);
        kept.push_back(static_cast<float>(Decayed(static_cast<double>(length) / kSampleRate, decay)));
    }

    const Samples input = Diffuse(send);
    for (std::size_t i = 0; i < mix.Length(); ++i) {
        // Every line feeds every other through a reflection, which loses no energy: `kept` alone sets the decay.
        float shared = 0;
        for (const DelayLine& line : lines) shared += line.Output() * 2 / kRoomDelays.size();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const float output = lines[n].Output();
            (n % 2 == 0 ? mix.left : mix.right)[i] += kRoomGain * output;
            lines[n].Push(kept[n] * (output - shared) + (n % 4 < 2 ? input[i] : -input[i]));
        }
    }
}

void AddEcho(Stereo& mix, const Samples& send, double delay) {
    DelayLine left(SampleCount(delay), kEchoBrightness);
    DelayLine right(SampleCount(delay), kEchoBrightness);
    for (std::size_t i = 0; i < mix.Length(); ++i) {
        const float fromLeft = left.Output();
        const float fromRight = right.Output();
        mix.left[i] += fromLeft;
        mix.right[i] += fromRight;
        left.Push(send[i] + kEchoFeedback * fromRight);
        right.Push(kEchoFeedback * fromLeft);
    }
}

double EchoTail(double delay) { return kAudibleEchoes * delay; }

}  // namespace bake::audio
