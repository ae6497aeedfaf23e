/*
 * Checks how long a source counts as playing and what reaches the sound device. The first comes
 * from the engine's clock, which Wait and Step move on, so it needs no device. For the second,
 * UseDriver has SDL's disk driver write the output to a file, which RecordUntil reads in real time
 * while it grows.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/asset_store.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr std::int16_t kToneLevel = 1000;
constexpr int kResamplingError = 2;

class AudioSourceTest : public support::EngineTest {
protected:
    // The environment belongs to the whole process, so a driver left in it would carry over into
    // later tests.
    ~AudioSourceTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// A second of one level, easy to recognise in the device's output.
    static std::shared_ptr<AudioClip> Tone() {
        // One second of stereo: 2 * 44100 samples of two bytes each make the 4 * 44100 bytes
        // below.
        const std::vector<std::int16_t> samples(2 * 44100, kToneLevel);
        return std::make_shared<AudioClip>(std::string(reinterpret_cast<const char*>(samples.data()), 4 * 44100), 44100,
                                           2);
    }

    // Each call makes an object of its own, with the source set up before it plays. A null clip is
    // allowed and does not play.
    static Ref<AudioSource> Playing(std::shared_ptr<AudioClip> clip, bool loop = false, float pitch = 1) {
        const Ref<AudioSource> source = SceneObject::Create("Source")->Add<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->SetPitch(pitch);
        source->Play();
        return source;
    }

    void UseDriver(const char* driver, bool hasWindow) {
        // The variables must be set before the restart, which is when the engine starts anew and
        // can pick up the driver.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", Recording().c_str(), 1);
        m_settings.hasWindow = hasWindow;
        Restart();
    }

    std::string Recording() const { return m_dataDir.Path() + "/output.raw"; }

    /// Waits for the device to put out `level`; returns all that it has put out, or nothing after five seconds.
    std::vector<std::int16_t> RecordUntil(std::int16_t level) const {
        for (int attempt = 0; attempt < 500; ++attempt) {
            const std::string bytes = ReadFile(Recording()).value_or("");
            // The file may be read in the middle of a sample, so an odd last byte is left out.
            std::vector<std::int16_t> samples(bytes.size() / 2);
            std::copy_n(bytes.data(), 2 * samples.size(), reinterpret_cast<char*>(samples.data()));
            // Only the newest sample decides, within 2 of the level, so 998 to 1002 pass for 1000.
            // Earlier sound in the recording does not count.
            if (!samples.empty() && std::abs(samples.back() - level) <= kResamplingError) return samples;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfUnscaledTime) {
    // At this scale, 1.05 s of real play are only 0.21 s of scaled time, so a source that followed
    // scaled time would still be playing at the end.
    Time::SetScale(0.2f);
    const auto plain = Playing(Tone());
    const auto fast = Playing(Tone(), false, 2);
    const auto looping = Playing(Tone(), true);
    EXPECT_FALSE(Playing(nullptr)->IsPlaying());

    // At pitch 2 the second of sound lasts 0.5 s. The checks fall at 0.45, 0.95 and 1.05 s, just
    // before and after the ends at 0.5 and 1 s.
    Wait(0.45f);
    EXPECT_TRUE(fast->IsPlaying());
    Wait(0.5f);
    EXPECT_FALSE(fast->IsPlaying());
    EXPECT_TRUE(plain->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    looping->Object().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
    // Play on an inactive object does not start the source.
    looping->Play();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, OnlyAWindowedRunMissesTheDeviceAndSaysSoOnce) {
    for (const bool hasWindow : {false, true}) {
        UseDriver("none-such", hasWindow);
        // Without a device the sources still count as playing, and two of them give one message at
        // most.
        EXPECT_TRUE(Playing(Tone())->IsPlaying());
        EXPECT_TRUE(Playing(Tone())->IsPlaying());
        EXPECT_EQ(Logged("No sound device"), hasWindow ? 1 : 0);
    }
}

TEST_F(AudioSourceTest, ReachesTheDeviceOnceInUnisonAndFallsSilentWithItsObject) {
    UseDriver("disk", true);
    const auto tone = Tone();
    const auto first = Playing(tone, true);
    // This source adds nothing to the output: both together would give 2000, but the highest
    // sample is 1000. It is not heard after the first one is destroyed either, since the output
    // then falls to 0.
    Playing(tone, true);
    ASSERT_FALSE(RecordUntil(kToneLevel).empty());

    first->Object().Destroy();
    Step();
    const std::vector<std::int16_t> output = RecordUntil(0);
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(std::ranges::max(output), kToneLevel);

    // The recording last stood at 0, so the level can only come from this new source, here
    // resampled for its pitch.
    Playing(tone, true, 2);
    Step();
    EXPECT_FALSE(RecordUntil(kToneLevel).empty());
}

TEST_F(AudioSourceTest, LoadsBakedClipsAndRefusesDamagedOnes) {
    for (const char* music : {"Audio/BGM/MainBgm", "Audio/BGM/BattleBgm"}) {
        const auto clip = Resources().Load<AudioClip>(music);
        ASSERT_TRUE(clip) << music;
        EXPECT_GE(clip->Length(), 30);
    }
    // One clip is nothing but a file signature, the other a real sound cut off after 100 bytes.
    EXPECT_THROW(AudioClip::Decode(std::string("RIFF....WAVE"), Resources()), std::runtime_error);
    EXPECT_THROW(AudioClip::Decode(Resources().Read("Audio/Sound/Boom.wav")->Slice(0, 100), Resources()),
                 std::runtime_error);
}

}  // namespace
}  // namespace engine
