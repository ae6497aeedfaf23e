/*
 * Adds the camera, the HUD and the overlays to what the base character does when it moves, is
 * trapped, dies or returns. The overrides for bubble, death and return run the base step first,
 * but `DieGamePatternHandle` replaces its base version and so has to schedule the return itself.
 * The camera follows through a late-update callback that is dropped at death; while the battle
 * runs, an overview takes over until `Resurgence` brings the camera back.
 */
#include "battle/characters/character_player.h"

#include "battle/characters/move_rectify.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/host/screen.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/battle/panel_die.h"
#include "ui/battle/panel_trapped_effect.h"
#include "ui/battle/panel_watch_games.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

constexpr float kZoomSeconds = 1;
/// Just after the character has reappeared.
constexpr float kCameraReturnSeconds = 0.6f;

}  // namespace

void CharacterPlayer::Create(CharacterType type, int team) {
    CharacterBase::Create(type, team);
    m_cameraBounds = CameraBounds::OfMap();
}

void CharacterPlayer::InitProperty() {
    SetLevels(*Data().GameData().GetCharacterData(static_cast<int>(m_type)));
    engine::Log("属性打印,初始速度:{}  初始威力:{}  初始数量{}最大速度: {}  最大威力: {}  最大数量{}", IntOriginSpeed,
                IntOriginForce, IntOriginBombs, IntMaxSpeed, IntMaxForce, IntMaxBombs);
}

void CharacterPlayer::SwitchCameraFollow(bool isOn) {
    if (isOn) {
        Main().RegisterLateUpdate(Bind(&CharacterPlayer::FollowCamera));
    } else {
        // A fresh `Bind` of the same method and object has to match the registered one, as no
        // handle is kept.
        Main().UnregisterLateUpdate(Bind(&CharacterPlayer::FollowCamera));
    }
}

void CharacterPlayer::FollowCamera() { Tools().SetCamera(m_cameraBounds.Over(GetPos())); }

void CharacterPlayer::Move(Vec3 direction) {
    // Kept even when the base ignores it: a stick pushed right during `Save` becomes a run to the
    // right when `ReturnToPlay` applies the heading.
    m_v3Joystick = direction;
    CharacterBase::Move(direction);
}

void CharacterPlayer::Update() {
    if (!m_rigid) return;
    // The correction is worked out afresh on each call, from the wanted velocity and the cell that
    // the last `UpdataMove` counted.
    UpdataMove(
        MoveRectify->MoveRectify(m_v3OriginSpeed, glm::length(m_v3OriginSpeed), GetPos(), GetNodePos().ToWorld()));
}

void CharacterPlayer::ShowBoosts() {
    // `SuperMan` lights all three effects, and each goes out only when no prop behind it is held.
    UI().SwitchEffectBombs(Holds(ScreenPropsType::SuperMan));
    UI().SwitchEffectForce(HasSuperForce());
    UI().SwitchEffectSpeed(HasSuperSpeed());
}

void CharacterPlayer::TrappedHandle(const Ref<CharacterBase>& owner) {
    CharacterBase::TrappedHandle(owner);
    Tools().CameraShake(CommonHandle::TrappedCameraShakeRange, CommonHandle::TrappedCameraShakeTime);
    UI().ShowPanel<PanelTrappedEffect>(panelLevel::Tips);
}

void CharacterPlayer::FromHelpResurgence() {
    CharacterBase::FromHelpResurgence();
    UI().HidePanel<PanelTrappedEffect>();
}

void CharacterPlayer::DieHandle() {
    CharacterBase::DieHandle();
    UI().HidePanel<PanelTrappedEffect>();
    SwitchCameraFollow(false);
    if (Main().GetGameStep() != GameStep::StartBattleGame) return;
    Tools().DelayCall(kLyingSeconds, [] {
        // The match may have ended during the 2 s since the check above.
        if (Main().GetGameStep() != GameStep::StartBattleGame) return;  // The close-up has the camera.
        const Vec2 screen = engine::Screen::CanvasSize();
        const CameraView overview = CameraBounds::Overview(screen.x / screen.y);
        Tools().AnimSetCamOrthographicSize(overview.size, kZoomSeconds);
        Tools().SetAnimCameraPos(overview.position, kZoomSeconds);
    });
}

void CharacterPlayer::DieGamePatternHandle() {
    if (Pattern == GamePattern::Classical) {
        UI().ShowPanel<PanelWatchGames>(panelLevel::Normal);
        return;
    }
    UI().ShowPanel<PanelDie>(panelLevel::Tips);
    const auto comeBack = [this] {
        Resurgence();
        UI().HidePanel<PanelDie>();
    };
    Tools().DelayCall(CommonHandle::intResurgenceTime, Bind(comeBack));
}

void CharacterPlayer::Resurgence() {
    CharacterBase::Resurgence();
    UI().HidePanel<PanelTrappedEffect>();
    const auto followAgain = [this] {
        if (Main().GetGameStep() != GameStep::StartBattleGame) return;
        SwitchCameraFollow(true);
        // Moves the camera at once instead of waiting for the next late update.
        FollowCamera();
        Tools().AnimSetCamOrthographicSize(CommonHandle::BattleScreenCamSize, kZoomSeconds);
    };
    Tools().DelayCall(kCameraReturnSeconds, Bind(followAgain));
}

}  // namespace proDrav
