#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/base_handle.h"
#include "framework/game_enums.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace proDrav {

/// Plays music and sounds on the root component's sources, as far as the stored settings allow. `ToolsManager` owns it.
class AudioHandle final : public BaseHandle {
public:
    void Init();
    void RemoveAtAll() { SwitchAudioAtAll(false); }

    /// A one-shot sound is dropped when every source is busy; a loop that is playing is not restarted.
    void PlayIndex(Sound index, bool loop, float pitch);
    void StopIndex(Sound index);
    /// Stops the one-shot sounds only.
    void StopAtAll();
    void SwitchAudioAtAll(bool isOn);

    /// The music that is playing is not restarted.
    void PlayBGIndex(Music index);
    void SwitchBgAudio(bool isOn);

    /// Null for an index that is no sound's.
    static std::shared_ptr<engine::AudioClip> GetAudio(Sound index);

private:
    /// A source and the sound that it last started, which may have ended since.
    struct Voice {
        Ref<engine::AudioSource> source;
        std::optional<Sound> index;

        void Play(Sound sound, bool loop, float pitch);
        void Stop();
    };

    Ref<engine::AudioSource> audioBg;
    std::optional<Music> CurBgIndex;
    Voice audioFrLoop;
    std::vector<Voice> m_listAudioNew;
};

}  // namespace proDrav
