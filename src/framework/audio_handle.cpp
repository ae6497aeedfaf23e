/*
 * Maps sound and music ids to clips and plays them on one music source, one source for loops and a
 * list of one-shot voices that are reused once they fall silent. `PlayIndex` and `PlayBGIndex` ask
 * the stored settings first; stopping does not. Each voice remembers the id that it last started,
 * and a later stop finds its source by that. `Init` has to run before the rest, as it takes the
 * sources from the root component.
 */
#include "framework/audio_handle.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/data_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"

namespace proDrav {
namespace {

// The position is the numeric value of `Sound`, so the order must follow the enum. A file may
// serve several sounds: `GetReward` stands at 1, 5 and 7.
constexpr auto kSoundFiles = std::to_array<std::string_view>(
    {"Button",    "GetReward", "ButtonCancel", "Countdown", "Gacha",   "GetReward", "Buy",  "GetReward",
     "GameStart", "Born",      "PlaceBoom",    "Trapped",   "Release", "Boom",      "Kill", "GetProp",
     "Grass",     "Push",      "Throw",        "Shield",    "Count",   "Whistle",   "Win",  "Lose"});
static_assert(kSoundFiles.size() == static_cast<std::size_t>(Sound::Lose) + 1);

constexpr auto kMusicFiles = std::to_array<std::string_view>({"MainBgm", "BattleBgm"});

template <class Index>
std::shared_ptr<engine::AudioClip> LoadClip(std::string folder, std::span<const std::string_view> files, Index index) {
    // The unsigned cast turns a negative value into a huge one, so a single comparison rejects
    // both ends.
    const auto position = static_cast<std::size_t>(index);
    if (position >= files.size()) return nullptr;
    return engine::Resources().Load<engine::AudioClip>(folder.append(files[position]));
}

bool IsSwitchedOn(GameSetting setting) { return Progress().GetGameSetting(setting) != 0; }

// Empty means that the step leaves the music as it is, whereas `Silence` is a choice that is
// handed to `PlayBGIndex`.
std::optional<Music> MusicOf(GameStep step) {
    switch (step) {
        case GameStep::Ready: return Music::MainBgm;
        case GameStep::PauseBattleGame: return Music::Silence;
        case GameStep::FinishBattleGame: return Music::BattleBgm;
        default: return std::nullopt;
    }
}

}  // namespace

void AudioHandle::Voice::Play(Sound sound, bool loop, float pitch) {
    index = sound;
    source->SetClip(GetAudio(sound));
    source->SetLoop(loop);
    source->SetPitch(pitch);
    source->Play();
}

void AudioHandle::Voice::Stop() {
    // Forgetting the sound lets the next `StopIndex` for it move on to another voice that started
    // the same one.
    index.reset();
    if (source) source->Stop();
}

void AudioHandle::Init() {
    audioBg = Com->m_auBG;
    audioFrLoop = {Com->m_auFrontLoop, Sound::Button};
    for (const Ref<engine::AudioSource>& source : Com->m_listAudio) m_listAudioNew.push_back({source});
}

void AudioHandle::PlayIndex(Sound index, bool loop, float pitch) {
    if (!IsSwitchedOn(GameSetting::Voice)) return;

    if (loop) {
        // A loop that has ended still has its index set, so the index alone does not show that it
        // is sounding.
        if (audioFrLoop.index != index || !audioFrLoop.source->IsPlaying()) audioFrLoop.Play(index, true, pitch);
        return;
    }
    const auto isFree = [](const Voice& voice) { return voice.source && !voice.source->IsPlaying(); };
    const auto voice = std::ranges::find_if(m_listAudioNew, isFree);
    if (voice != m_listAudioNew.end()) voice->Play(index, false, pitch);
}

void AudioHandle::StopIndex(Sound index) {
    if (audioFrLoop.index == index) return audioFrLoop.Stop();

    const auto voice = std::ranges::find(m_listAudioNew, std::optional(index), &Voice::index);
    if (voice != m_listAudioNew.end()) voice->Stop();
}

void AudioHandle::StopAtAll() {
    for (Voice& voice : m_listAudioNew) voice.Stop();
}

void AudioHandle::SwitchAudioAtAll(bool isOn) {
    if (isOn) return;
    StopAtAll();
    audioFrLoop.Stop();
}

void AudioHandle::PlayBGIndex(Music index) {
    // An empty `CurBgIndex` equals no tune, so any tune may start after a reset.
    if (index == CurBgIndex || !IsSwitchedOn(GameSetting::BgMusic)) return;
    // Recorded only past the settings check; a refused request must not count as the current tune.
    CurBgIndex = index;
    audioBg->SetClip(LoadClip("Audio/BGM/", kMusicFiles, index));
    audioBg->SetLoop(true);
    audioBg->Play();
}

void AudioHandle::SwitchBgAudio(bool isOn) {
    // With the music off since start-up, no tune has been chosen yet.
    if (!audioBg->Clip()) {
        if (const auto music = MusicOf(Main().GetGameStep())) PlayBGIndex(*music);
    }
    if (isOn) {
        audioBg->Play();
    } else {
        audioBg->Stop();
        // The clip stays on the source, so switching on again has something to play.
        CurBgIndex.reset();
    }
}

std::shared_ptr<engine::AudioClip> AudioHandle::GetAudio(Sound index) {
    return LoadClip("Audio/Sound/", kSoundFiles, index);
}

}  // namespace proDrav
