#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_local.h"
#include "framework/engine_names.h"
#include "framework/game_enums.h"

namespace engine {
class Button;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace proDrav {

class AIHandle;
class BombBase;
class BombHandle;
class CharacterBase;
class CustomsHandle;
class GuidanceHandle;
class MainMono;
class MapGrid;
class MapHandle;
class MousePosHandle;
class PlayerHandle;
class PropsBase;
class SkillsHandle;
class SkillsNodeHandle;
struct CharacterInfo;
struct ExplodeNodePos;
struct MapNode;
struct NodePos;
enum class ScreenPropsType;
enum class SetParentType;

/// The centre of the game: the phase and mode of the match, the events that drive everything else, and the one door
/// to the battle's handlers, which it owns. One in a run, reached as `Main()`.
class MainManager final : public engine::Tracked {
public:
    static MainManager& Instance() { return engine::RunLocal<MainManager>(); }

    MainManager();
    ~MainManager() override;

    void SetComponent(const Ref<MainMono>& com) { Com = com; }
    void Init();
    /// Tears the match down. The handlers stay, for the next one.
    void RemoveAtAll();
    /// Drops every pending call and sound, and sets the level and the diamonds back.
    void ResetAtAll();

    // ---- Phase and mode. Setting the state or the phase raises its event, also when the value stays the same.

    GameState GetGameState() const { return myGameState; }
    void SetGameState(GameState state) { InvokeGameState(myGameState = state); }
    GameStep GetGameStep() const { return myStep; }
    void SetGameStep(GameStep step) { InvokeGameStep(myStep = step); }
    GamePattern GetGamePattern() const { return myPattern; }
    void SetGamePattern(GamePattern pattern) { myPattern = pattern; }

    void EnterNext() {}
    void RestartGame() {}
    bool isShake() const { return true; }

    // ---- Events. Listeners run in the order of registration, and a raise keeps to the list that it began with.

    void RegisterUpdate(Callback<> listener) { Listen(UpdateEvent, std::move(listener)); }
    void UnregisterUpdate(const Callback<>& listener) { UpdateEvent.Remove(listener); }
    void InvokeUpdate() const { UpdateEvent.Raise(); }

    void RegisterFixedUpdate(Callback<> listener) { Listen(FixedUpdateEvent, std::move(listener)); }
    void UnregisterFixedUpdate(const Callback<>& listener) { FixedUpdateEvent.Remove(listener); }
    void InvokeFixedUpdate() const { FixedUpdateEvent.Raise(); }

    void RegisterLateUpdate(Callback<> listener) { Listen(LateUpdateEvent, std::move(listener)); }
    void UnregisterLateUpdate(const Callback<>& listener) { LateUpdateEvent.Remove(listener); }
    void InvokeLateUpdate() const { LateUpdateEvent.Raise(); }

    void RegisterOneSecond(Callback<> listener) { Listen(OneSecondEvent, std::move(listener)); }
    void UnregisterOneSecond(const Callback<>& listener) { OneSecondEvent.Remove(listener); }
    void InvokeOneSecond() const { OneSecondEvent.Raise(); }

    /// Twenty times a second.
    void RegisterFixedTime(Callback<> listener) { Listen(FixedTimeEvent, std::move(listener)); }
    void UnregisterFixedTime(const Callback<>& listener) { FixedTimeEvent.Remove(listener); }
    void InvokeFixedTime() const { FixedTimeEvent.Raise(); }

    void RegisterEFSwitch(Callback<bool> listener) { Listen(EFSwitchEvent, std::move(listener)); }
    void UnregisterEFSwitch(const Callback<bool>& listener) { EFSwitchEvent.Remove(listener); }
    void InvokeEFSwitch(bool isOn) const { EFSwitchEvent.Raise(isOn); }

    void RegisterGameState(Callback<GameState> listener) { Listen(GameStateChange, std::move(listener)); }
    void UnregisterGameState(const Callback<GameState>& listener) { GameStateChange.Remove(listener); }
    void InvokeGameState(GameState state) const { GameStateChange.Raise(state); }

    void RegisterGameStep(Callback<GameStep> listener) { Listen(GameStepChange, std::move(listener)); }
    void UnregisterGameStep(const Callback<GameStep>& listener) { GameStepChange.Remove(listener); }
    void InvokeGameStep(GameStep step) const { GameStepChange.Raise(step); }

    // ---- Match: see `SingleLevelHandle`

    void EnterGame();
    void TestSetMapData(const std::string& mapData);
    void DieHandle(CharacterBase& killer, CharacterBase& victim);
    void HelpHandle(CharacterBase& rescuer, CharacterBase& rescued);
    void GameOver();
    /// From the set-up of a match until the player leaves its results, also where a test match was started over the
    /// lobby.
    bool IsMatchUnderWay() const;
    void ExitGame();

    // ---- Map: see `MapGenerate`

    void SetGreateMapData(const std::string& mapData);
    void SetMapData(const std::string& mapData);
    void SetToMapGroup(const ObjectRef& object, SetParentType type);
    Ref<MapGrid> GetArrMapData() const;
    const std::vector<MapNode*>& GetStartData() const;
    const std::vector<MapNode*>& GetNotData() const;
    void RemoveMapNode(NodePos pos);
    bool TryInSet2Hide(NodePos pos, CharacterBase& character);
    bool TryInSet2Hide(NodePos pos, BombBase& bomb);
    void ClearMapNodeParent();
    void MapCheck() const;
    void MapShowAllData() const;

    // ---- Props: see `PropsHandle`

    void TryCreateProps(NodePos pos, ScreenPropsType kind);
    void BoxCreateProps(NodePos pos);
    void KillsedCreateProps(NodePos centre, int num);
    void GetCheckProps(NodePos pos, CharacterBase& character);
    const std::map<NodePos, PropsBase>& GetDicMapProps() const;
    void RemoveMapProps(NodePos pos);

    // ---- The player: see `PlayerHandle`

    void SetPlayerInfo(const CharacterInfo& info);
    Ref<CharacterBase> GetPlayerCharacter() const;
    void PlayerMove(Vec3 direction);
    void PlayerPlaceBomb();
    void SwitchTransparent(bool isInHide);
    void PlayerCheckExplode(std::span<const ExplodeNodePos> cells);
    Ref<CharacterBase> FromTranGetPlayer(const ObjectRef& object) const;
    Vec3 GetPlayerPos() const;
    ObjectRef GetPlayerTranBox() const;
    void PlayerRemoveAtAll();

    // ---- Bombs: see `BombHandle`

    Ref<BombBase> PlaceBomb(CharacterBase& character);
    void TestPlaceBomb(NodePos pos);
    void PushingBomb(const CharacterBase& character, const ObjectRef& object);
    void ExplodeBomb(const ObjectRef& object);
    Ref<BombBase> FromTranGetBomb(const ObjectRef& object) const;
    const std::vector<NodePos>& GetPublicDangerNode();
    const std::vector<NodePos>& GetDangerNode();
    std::vector<NodePos> GetSingleBombDangerNode(const Ref<BombBase>& bomb, bool show);
    bool CheckPosHasBombs(NodePos pos) const;

    // ---- Skills: see `SkillsHandle`

    Ref<SkillsNodeHandle> CreateSkills(CharacterBase& character);
    Ref<SkillsNodeHandle> GetSkillsHandle(const CharacterBase& character) const;

    // ---- Computer players: see `AIHandle`

    void SetAICharacterInfo(const std::vector<CharacterInfo>& infos);
    void AICheckExplode(std::span<const ExplodeNodePos> cells);
    Ref<CharacterBase> FromTranGetAI(const ObjectRef& object) const;
    void TestAIFindPath(NodePos target);
    std::vector<Ref<CharacterBase>> GetAICharacters() const;
    void StopAllAI();
    void RecoverAllAI();
    void AIRemoveAtAll();

    /// Whoever has this root object, player or not.
    Ref<CharacterBase> FromTranGetCharacter(const ObjectRef& object) const;

    // ---- Tutorial

    /// True when a step of the track was due, and is now showing.
    bool CheckGuidance(NewGuidance panel);
    void FinishGuidance(NewGuidance panel);
    GuidanceHandle& Guidance() const { return *GH; }

    // ---- Pictures

    void GetWinPictrue(const Ref<engine::RawImage>& raw) const;
    void CheckSDKButtonCoroutine(const Ref<engine::Button>& button, const std::string& url) const;
    /// Collects it in `listRenTexture`, if somebody has made that list, for `RemoveAllRenderTexture` to release.
    void SaveRenderTexture(const Ref<engine::RenderTexture>& texture);
    void RemoveAllRenderTexture();

    // ---- Where bundles lie, with a trailing slash; nothing on a platform that has none.

    static std::optional<std::string> GetWritePersistentABPath();
    static std::optional<std::string> GetABReadPersistentPath();
    static std::optional<std::string> GetReadPersistentABPath();
    static std::optional<std::string> GetReadStreamingABPath();

    const MousePosHandle& MousePos() const { return *Mph; }

    Ref<MainMono> Com;
    /// The size of the current map, in cells.
    int m_intCurWidth = 0;
    int m_intCurHeight = 0;
    /// Everyone in the match, the player first.
    std::vector<Ref<CharacterBase>> ListAllChatacter;
    std::optional<std::vector<Ref<engine::RenderTexture>>> listRenTexture;

private:
    template <class... Args>
    void Listen(engine::Event<Args...>& event, Callback<Args...> listener) {
        if (m_isStarted) event.Add(std::move(listener));
    }

    std::unique_ptr<MousePosHandle> Mph;
    std::unique_ptr<CustomsHandle> CH;
    std::unique_ptr<MapHandle> MH;
    std::unique_ptr<PlayerHandle> PH;
    std::unique_ptr<BombHandle> BH;
    std::unique_ptr<SkillsHandle> SH;
    std::unique_ptr<AIHandle> AH;
    std::unique_ptr<GuidanceHandle> GH;

    bool m_isStarted = false;
    GameState myGameState = GameState::Runtime;
    GameStep myStep = GameStep::Ready;
    GamePattern myPattern = GamePattern::Personal;

    engine::Event<> UpdateEvent;
    engine::Event<> FixedUpdateEvent;
    engine::Event<> LateUpdateEvent;
    engine::Event<> OneSecondEvent;
    engine::Event<> FixedTimeEvent;
    engine::Event<bool> EFSwitchEvent;
    engine::Event<GameState> GameStateChange;
    engine::Event<GameStep> GameStepChange;
};

inline MainManager& Main() { return MainManager::Instance(); }

}  // namespace proDrav
