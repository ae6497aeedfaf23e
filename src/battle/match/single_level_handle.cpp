/*
 * Runs a match from its map string to the start of the battle. `EnterGame` draws the string from
 * the tables and `TestSetMapData` is given one; both lead to `OnGenerate`, which clears away an
 * earlier match, takes the game through its steps and shows the line-up. Delayed calls do the
 * rest, up to `StartBattle`. The head count in `m_intProple` outlasts a match, so a later test
 * match uses that of the last row drawn.
 */
#include "battle/match/single_level_handle.h"

#include <algorithm>

#include "battle/map/map_layout.h"
#include "battle/match/camera_bounds.h"
#include "battle/match/line_up.h"
#include "data/bin_data_reader.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/battle/panel_game.h"
#include "ui/battle/panel_game_over.h"
#include "ui/battle/panel_match_loading.h"
#include "ui/battle/panel_start_shadow.h"
#include "ui/developer/panel_editor.h"
#include "ui/framework/ui_manager.h"
#include "ui/settlement/panel_settlement_msg.h"
#include "ui/settlement/panel_settlement_section.h"

namespace proDrav {
namespace {

constexpr int kTeamCount = 2;
constexpr float kOverviewHeight = 200;

// The start sequence, in seconds from the match's entry.
constexpr float kShowMapAt = 5;
constexpr float kCountDownAt = 10;
constexpr float kFlyToPlayerAt = 14;
constexpr float kFlySeconds = 1;
constexpr float kStartAt = 15.5f;

const std::vector<MatchInfo>& RowsOf(GamePattern pattern) {
    switch (pattern) {
        case GamePattern::Standard: return Tables().GetPatternStandardInfoList();
        case GamePattern::TeamSports: return Tables().GetPatternTeamSportsInfoList();
        case GamePattern::Classical: return Tables().GetPatternClassicalInfoList();
        // `Personal` comes here, as does any pattern not named above.
        default: return Tables().GetPatternPersonalInfoList();
    }
}

/// 0 for a string that is no map.
int CountStartCells(std::string_view mapData) {
    MapLayout layout;
    layout.Read(mapData);
    // Counted only when the size fits, so a result above 0 also means that the string meets the
    // precondition of `MapGrid`.
    return layout.CheckCells() ? static_cast<int>(std::ranges::count(layout.types, MapNodeType::Start)) : 0;
}

}  // namespace

// The argument is worked out first, so `m_intProple` is set when `OnGenerate` reads it.
void SingleLevelHandle::EnterGame() { OnGenerate(CountMapData()); }

void SingleLevelHandle::TestSetMapData(const std::string& mapData) { OnGenerate(mapData); }

std::string SingleLevelHandle::CountMapData() {
    const MatchInfo& row = engine::Random::Pick(RowsOf(Main().GetGamePattern()));
    const MapGreateInfo& map = Tables().GetMapGreateData(row.MapIndex);
    if (map.People < row.People) engine::LogError("超过人数");
    // An odd count makes unequal teams: of 5 people, 2 are on the player's side and 3 on the
    // other.
    if (row.People % 2 != 0) engine::LogError("人数不为双数");
    engine::Log("读取地图索引:{}   读到人数:{}    读到地图数据:{}", row.MapIndex, row.People, map.MapData);
    m_intProple = row.People;
    return map.MapData;
}

void SingleLevelHandle::InitScore(GamePattern pattern) {
    // In `Personal` everyone is a team of their own, numbered by index, so there is a score for
    // each possible participant.
    m_listScore.assign(pattern == GamePattern::Personal ? MatchInfo::kMaxPeople : kTeamCount, 0);
}

void SingleLevelHandle::OnGenerate(const std::string& mapData) {
    // Done before anything is changed, so a string that is no map leaves the running match alone.
    // A test match may also take its size from this: 7 start cells make 7 / 2 * 2 = 6 people.
    const int startCells = CountStartCells(mapData);
    if (startCells == 0) {
        engine::LogError("No match starts: the map has no cells, or no start cell");
        return;
    }
    // Has to come before `ScheduleStart`, since the tear-down removes all delayed calls, new ones
    // included.
    if (m_stage != Stage::None) AbandonMatch();
    UI().HidePanel<PanelEditor>();

    // A test match that is the first of all fills the map's start cells with two equal teams.
    const int people =
        m_intProple > 0 ? m_intProple : std::clamp(startCells / 2 * 2, kTeamCount, MatchInfo::kMaxPeople);
    const GamePattern pattern = Main().GetGamePattern();
    m_stage = Stage::Playing;
    InitScore(pattern);
    m_intWinScore = people / 2;

    Main().SetGameStep(GameStep::Ready);
    // The string must be in place before the next step, as the change from `Ready` to `LoadScreen`
    // makes `MapHandle` build the map from it.
    Main().SetGreateMapData(mapData);
    Main().SetGameStep(GameStep::LoadScreen);

    const LineUp lineUp = LineUp::Draw(pattern, people);
    Main().SetPlayerInfo(lineUp.player);
    Main().SetAICharacterInfo(lineUp.computers);
    // Whole halves give the middle cell: (7, 6) on a map of 15 by 13.
    Tools().SetMandatoryCamera(NodePos{Main().m_intCurWidth / 2, Main().m_intCurHeight / 2}.ToWorld(kOverviewHeight));
    Tools().SetCamOrthographicSize(CommonHandle::EnterScreenCamSize);
    Main().SetGameStep(GameStep::EnterBattle);

    UI().ShowPanel<PanelMatchLoading>(panelLevel::Normal);
    UI().PanelMatchLoadingShowInfo(lineUp.player, lineUp.computers);
    ScheduleStart();
}

void SingleLevelHandle::AbandonMatch() {
    HideBattlePanels();
    UI().HidePanel<PanelMatchLoading>();
    UI().HidePanel<PanelStartShadow>();
    UI().HidePanel<PanelGameOver>();
    // In this order: closing the first opens the second, which pays a match that was played to its end.
    UI().HidePanel<PanelSettlementSection>();
    UI().HidePanel<PanelSettlementMsg>();
    // A call left over from the start sequence would act on the next match, and could start its
    // battle too early.
    Tools().RemoveAllDelay();
    Main().RemoveAtAll();
}

void SingleLevelHandle::ScheduleStart() {
    // All delays count from the same moment, not from one another. The map is uncovered at 5
    // seconds, the count begins at 10, and the flight from 14 to 15 ends half a second before the
    // battle starts.
    Tools().DelayCall(kShowMapAt, [] {
        UI().HidePanel<PanelMatchLoading>();
        UI().ShowPanel<PanelStartShadow>(panelLevel::Normal);
    });
    Tools().DelayCall(kCountDownAt, [] {
        Tools().PlayAudio(Sound::GameStart);
        UI().BeginCountNum();
    });
    Tools().DelayCall(kFlyToPlayerAt, &FlyToPlayer);
    Tools().DelayCall(kStartAt, &StartBattle);
}

void SingleLevelHandle::FlyToPlayer() {
    UI().HidePanel<PanelStartShadow>();
    // The target is held inside the camera's bounds: on a map 20 wide the margin is 5, so a player
    // at x 2 is seen from x 5.
    Tools().SetAnimCameraPos(CameraBounds::OfMap().Over(Main().GetPlayerPos()), kFlySeconds);
    Tools().AnimSetCamOrthographicSize(CommonHandle::BattleScreenCamSize, kFlySeconds);
    UI().ShowPanel<PanelGame>(panelLevel::Normal);
}

void SingleLevelHandle::StartBattle() {
    // A tutorial that is due starts the battle itself, after its last page.
    if (Main().CheckGuidance(NewGuidance::GuidancePanelGame)) return;
    // `MapHandle` answers this step by starting the random props.
    Main().SetGameStep(GameStep::StartBattleGame);
    Tools().PlayBgAudio(Music::BattleBgm);
}

void SingleLevelHandle::ExitGame() { engine::Resources().UnloadUnused(); }

}  // namespace proDrav
