/*
 * Scores a running match and brings it to its end. A kill passes through `DieHandle` to
 * `CountKill`; outside the bounty modes, the kill that reaches the winning score goes on to
 * `FeatureCamera`, whose close-up and slow motion finish in `GameOver`. That hides the battle
 * panels, shows the banner and leaves the rest to `ShowResults`. `m_stage` decides which calls
 * still count: kills and rescues while Playing, the end of the match from Playing or Decided.
 * `RemoveAtAll` sets it back to None.
 */
#include <algorithm>

#include "battle/characters/character_base.h"
#include "battle/match/camera_bounds.h"
#include "battle/match/single_level_handle.h"
#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "engine/host/screen.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "systems/match_result.h"
#include "systems/task_system.h"
#include "ui/battle/panel_die.h"
#include "ui/battle/panel_game.h"
#include "ui/battle/panel_game_over.h"
#include "ui/battle/panel_red_count_down.h"
#include "ui/battle/panel_trapped_effect.h"
#include "ui/battle/panel_watch_games.h"
#include "ui/framework/ui_manager.h"
#include "ui/settlement/panel_settlement_section.h"

namespace proDrav {
namespace {

constexpr int kStandardDrops = 2;
constexpr int kClassicalDrops = 3;
constexpr int kLeastBountyDrops = 2;

// Shared by the camera's move, its zoom and the wait before slow motion, so that time slows when
// the camera has arrived.
constexpr float kCloseInSeconds = 0.1f;
/// Cells between the victim and the side of the window, at the least.
constexpr float kCloseUpMargin = 1;
constexpr float kSlowMotionScale = 0.2f;
/// Of slowed time, so five times as long for the player.
constexpr float kSlowMotionSeconds = 1;
constexpr float kBannerSeconds = 3;

/// How many props fall around the victim.
int DropsOf(GamePattern pattern, const CharacterBase& victim) {
    if (pattern == GamePattern::Standard) return kStandardDrops;
    if (pattern == GamePattern::Classical) return kClassicalDrops;
    // In the bounty modes a richer victim drops more: a bounty of 5 gives 4 props, while 1, 2 and
    // 3 all give the least number, 2.
    return std::max(victim.RewardSorce - 1, kLeastBountyDrops);
}

/// Pays out the victim's bounty and raises the killer's own.
int CollectBounty(CharacterBase& killer, CharacterBase& victim) {
    // A victim worth 4 gives its killer 4 points and falls back to `kStartReward`. A killer worth
    // 2 is then worth 3, if `MaxReward` allows it.
    const int bounty = std::exchange(victim.RewardSorce, CharacterBase::kStartReward);
    killer.CurScore += bounty;
    killer.RewardSorce = std::min(killer.RewardSorce + 1, CommonHandle::MaxReward);
    killer.RewardSorceRefresh();
    victim.RewardSorceRefresh();
    return bounty;
}

/// Where the camera stands for the close-up. A narrow window shows so little that it has to leave its bounds.
Vec3 CloseUpOf(Vec3 victim) {
    const Vec2 screen = engine::Screen::CanvasSize();
    // Half the width of the window in cells, less the margin: a size of 4 on a canvas half as wide
    // as high gives 4 * 0.5 - 1 = 1. The floor of 0 keeps the lower limit of the clamp below from
    // passing the upper one, which `std::clamp` does not allow.
    const float reach = std::max(CommonHandle::FeatureCamSize * screen.x / screen.y - kCloseUpMargin, 0.0f);
    Vec3 camera = CameraBounds::OfMap().Over(victim);
    // With a reach of 1 and the victim at x = 2, a camera that its bounds hold at x = 5 moves to x
    // = 3.
    camera.x = std::clamp(camera.x, victim.x - reach, victim.x + reach);
    return camera;
}

void CountForTasks(const CharacterBase& doer, GameOtherType counter) {
    if (doer.IsPlayer) Data().GetSystem<TaskSystem>().UpdateDayTask(counter, 1);
}

}  // namespace

// The winning kill still drops its props, shows in the kill list and counts for the tasks; deaths
// after it change nothing, because the stage is then Decided.
void SingleLevelHandle::DieHandle(CharacterBase& killer, CharacterBase& victim) {
    if (m_stage != Stage::Playing) return;
    // Has to come before `CountKill`, which resets the victim's bounty in the modes where the
    // drops depend on it.
    const int drops = DropsOf(Main().GetGamePattern(), victim);
    CountKill(killer, victim);
    Main().KillsedCreateProps(victim.GetNodePos(), drops);
    UI().PanelGameKillsInfo(killer, victim);
    CountForTasks(killer, GameOtherType::TaskKillCount);
}

void SingleLevelHandle::HelpHandle(const CharacterBase& rescuer, const CharacterBase& /*rescued*/) {
    if (m_stage == Stage::Playing) CountForTasks(rescuer, GameOtherType::TaskHelpCount);
}

void SingleLevelHandle::CountKill(CharacterBase& killer, CharacterBase& victim) {
    const GamePattern pattern = Main().GetGamePattern();
    const bool isForBounty = pattern == GamePattern::TeamSports || pattern == GamePattern::Personal;
    // `at` throws for a team without an entry, so `m_listScore` needs one for each team before the
    // first kill.
    int& score = m_listScore.at(killer.Team);
    score += isForBounty ? CollectBounty(killer, victim) : 1;
    if (pattern != GamePattern::Classical) UI().PanelGameScoreShow(m_listScore);

    const int winScore = pattern == GamePattern::Standard ? MatchResult::kStandardWinScore : m_intWinScore;
    // The bounty modes do not end by score here; their matches run until `GameOver` is called from
    // elsewhere.
    if (!isForBounty && score >= winScore) FeatureCamera(victim.GetPos());
}

void SingleLevelHandle::FeatureCamera(Vec3 position) {
    // Set first, so that no further kill can score or start a second close-up.
    m_stage = Stage::Decided;
    Main().SetGameStep(GameStep::PauseBattleGame);

    // The camera drops a move that is asked for while another runs.
    Tools().CameraMandatoryStop();
    Tools().SetAnimCameraPos(CloseUpOf(position), kCloseInSeconds);
    Tools().AnimSetCamOrthographicSize(CommonHandle::FeatureCamSize, kCloseInSeconds);
    const auto slowDown = [this] {
        engine::Time::SetScale(kSlowMotionScale);
        // Kept in a member so that `EndSlowMotion` can stop it when the match ends or is cleared
        // before the wait is over.
        m_closeUp = engine::Tween::Wait(kSlowMotionSeconds).OnComplete(Bind(&SingleLevelHandle::GameOver));
    };
    Tools().DelayCall(kCloseInSeconds, Bind(slowDown));
}

void SingleLevelHandle::GameOver() {
    // Decided has to pass, since the close-up itself ends the match through this method.
    if (m_stage == Stage::None || m_stage == Stage::Over) return;
    m_stage = Stage::Over;
    Main().SetGameStep(GameStep::PauseBattleGame);
    // Normal speed has to be back before the banner's delay starts. It also stops a close-up that
    // is still waiting, should the call have come from elsewhere.
    EndSlowMotion();
    HideBattlePanels();

    // Fuses, respawns and plans all end here. The banner comes after, because it has a timer of its own.
    Tools().RemoveAllDelay();
    UI().ShowPanel<PanelGameOver>(panelLevel::Normal);
    Tools().HidePoolEffect("Screen/DangerBox");
    Tools().PlayAudio(Sound::Whistle);
    Tools().PlayBgAudio(Music::MainBgm);
    // Asked for after `RemoveAllDelay`, which would otherwise drop it and leave the match without
    // results.
    Tools().DelayCall(kBannerSeconds, Bind(&SingleLevelHandle::ShowResults));
}

void SingleLevelHandle::EndSlowMotion() {
    m_closeUp.Stop();
    engine::Time::SetScale(1);
}

void SingleLevelHandle::HideBattlePanels() {
    UI().HidePanel<PanelTrappedEffect>();
    UI().HidePanel<PanelDie>();
    UI().HidePanel<PanelWatchGames>();
    UI().HidePanel<PanelRedCountDown>();
    UI().HidePanel<PanelGame>();
}

void SingleLevelHandle::ShowResults() const {
    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    // Without a player character there is nobody to show results for, and the stage stays Over
    // until `RemoveAtAll`.
    if (!player) return;
    player->SwitchCameraFollow(false);
    UI().ShowPanel<PanelSettlementSection>(panelLevel::Normal)->SetData(player, m_listScore);
}

// Clears the match without banner or results. With the stage at None, a late `DieHandle` or
// `GameOver` does nothing.
void SingleLevelHandle::RemoveAtAll() {
    m_stage = Stage::None;
    m_listScore.clear();
    EndSlowMotion();
}

}  // namespace proDrav
