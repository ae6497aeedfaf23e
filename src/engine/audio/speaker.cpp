#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/host/mute_library.h"

namespace engine {
namespace {

// The baked format. SDL adapts the finished mix to the hardware, so clips play straight from their own memory.
constexpr int kRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 32;
/// Cutting a wave off would click.
constexpr int kFadeOutMilliseconds = 60;

bool OpenDevice() {
    MuteLibrary("snd_lib_error_set_handler");
    const bool isInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (isInitialised && Mix_OpenAudioDevice(kRate, AUDIO_S16LSB, kStereo, kBufferFrames, nullptr, 0) == 0) return true;
    LogWarning("No sound device, so the game is silent: {}", SDL_GetError());
    if (isInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The clip in the device's format; null if it cannot be converted. Pitch is a matter of misstating the clip's rate.
std::shared_ptr<AudioClip> ForDevice(std::shared_ptr<AudioClip> clip, float pitch) {
    const auto rate = static_cast<int>(std::lround(static_cast<float>(clip->Rate()) * pitch));
    if (rate == kRate && clip->Channels() == kStereo) return clip;

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(clip->Channels()), rate, AUDIO_S16LSB, kStereo, kRate),
        &SDL_FreeAudioStream);
    if (!stream) return nullptr;
    SDL_AudioStreamPut(stream.get(), clip->Samples().data(), static_cast<int>(clip->Samples().size()));
    SDL_AudioStreamFlush(stream.get());
    std::string samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())), '\0');
    SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
    return std::make_shared<AudioClip>(std::move(samples), kRate, kStereo);
}

}  // namespace

/// Keeps the samples alive for the mixer's thread, until the channel is next used.
struct Speaker::Playback {
    const AudioSource* source = nullptr;  ///< Only compared. Null once stopped.
    std::shared_ptr<AudioClip> clip;
    std::int64_t frame = 0;
    Mix_Chunk chunk{};
};

Speaker::Speaker() {
    if (Settings().hasWindow && OpenDevice()) m_channels.resize(Mix_AllocateChannels(kChannelCount));
}

Speaker::~Speaker() {
    if (m_channels.empty()) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(const AudioSource& source, float pitch) {
    if (m_channels.empty()) return;
    const int channel = Mix_GroupAvailable(-1);
    std::shared_ptr<AudioClip> clip = ForDevice(source.Clip(), pitch);
    if (channel < 0 || !clip || IsUnison(*clip)) return;

    Playback& playback = m_channels[channel] = {&source, std::move(clip), Time::Frame()};
    // The mixer only reads the samples, though its type does not say so.
    playback.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<char*>(playback.clip->Samples().data()));
    playback.chunk.alen = static_cast<Uint32>(playback.clip->Samples().size());
    playback.chunk.volume = MIX_MAX_VOLUME;
    Mix_Volume(channel, MIX_MAX_VOLUME);
    Mix_PlayChannel(channel, &playback.chunk, source.IsLooping() ? -1 : 0);
}

void Speaker::Stop(const AudioSource& source) {
    const auto playback = std::ranges::find(m_channels, &source, &Playback::source);
    if (playback == m_channels.end()) return;
    playback->source = nullptr;
    Mix_FadeOutChannel(static_cast<int>(playback - m_channels.begin()), kFadeOutMilliseconds);
}

// Copies of a sound that start together, as in a chain of blasts, add up to nothing but distortion.
bool Speaker::IsUnison(const AudioClip& clip) const {
    return std::ranges::any_of(m_channels, [&](const Playback& playback) {
        return playback.source && playback.clip.get() == &clip && playback.frame == Time::Frame();
    });
}

}  // namespace engine
