#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Decode(std::string bytes, AssetStore& /*store*/) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);
    if (format.format != AUDIO_S16LSB || size == 0) throw std::runtime_error("the sound has no 16-bit samples");

    // Music is megabytes long, so the file's buffer is used again.
    bytes.assign(reinterpret_cast<const char*>(data), size);
    return std::make_shared<AudioClip>(std::move(bytes), format.freq, format.channels);
}

double AudioClip::Length() const {
    return static_cast<double>(m_samples.size()) / sizeof(Sint16) / m_channels / m_rate;
}

}  // namespace engine
