/*
 * Brings the game to a match in one of two ways: entered as from the lobby and played to its end
 * under a `MatchWatcher`, or staged on a small map drawn in characters. Staged tests then place
 * characters and hit them directly.
 */
#include "support/match_test.h"

#include "battle/map/map_layout.h"
#include "engine/core/frame_time.h"
#include "framework/tools_manager.h"
#include "support/random_player.h"
#include "ui/battle/panel_game.h"
#include "ui/battle/panel_game_over.h"
#include "ui/battle/panel_match_loading.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace support {
namespace {

using namespace proDrav;

constexpr int kStagedPeople = 4;
constexpr int kLongestMatchFrames = 220 * engine::Time::kFramesPerSecond;

MapNodeType TypeOf(char cell) {
    switch (cell) {
        case '#': return MapNodeType::Solid1;
        case 'x': return MapNodeType::Hollow1;
        case '*': return MapNodeType::Hide1;
        case 'm': return MapNodeType::HideSoild1;
        default: return MapNodeType::Not;
    }
}

}  // namespace

std::unique_ptr<engine::Run> MatchTest::MakeRun() {
    std::unique_ptr<engine::Run> game = GameTest::MakeRun();
    UI().HidePanel<PanelStartLoading>();
    game->Step();
    return game;
}

void MatchTest::Enter(GamePattern pattern) {
    Main().SetGamePattern(pattern);
    Main().EnterGame();
}

MatchRecord MatchTest::PlayOut() {
    RandomPlayer player(m_settings.seed);
    MatchWatcher watcher;
    // Ends when the game-over panel exists. A fault, or a match past the frame limit, is reported
    // without `ASSERT`, which cannot be used in a function that returns a value; the record so far
    // is still returned.
    for (int frame = 0; !UI().GetPanel<PanelGameOver>(); ++frame) {
        player.Play();
        Step();
        const std::string fault = frame < kLongestMatchFrames ? watcher.Watch() : "the match does not end";
        if (fault.empty()) continue;
        ADD_FAILURE() << "frame " << frame << ": " << fault;
        break;
    }
    return watcher.Record();
}

void MatchTest::Stage(const std::vector<std::string_view>& rows, GamePattern pattern) {
    // Two rows are added on top: a solid one, and one for the starts. Two rows of six cells thus
    // make a map 6 by 4. `rows` must not be empty, and its rows must be equally long.
    MapLayout layout{.width = static_cast<int>(rows.front().size()), .height = static_cast<int>(rows.size()) + 2};
    // The map lists its cells from the bottom row up, the drawing from the top down.
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
        for (const char cell : *row) layout.types.push_back(TypeOf(cell));
    }
    layout.types.insert(layout.types.end(), layout.width, MapNodeType::Solid1);
    // Fills the row up to the last four cells, so a map must be at least four wide.
    layout.types.insert(layout.types.end(), layout.width - kStagedPeople, MapNodeType::Not);
    layout.types.insert(layout.types.end(), kStagedPeople, MapNodeType::Start);

    Main().SetGamePattern(pattern);
    Main().TestSetMapData(layout.ToString());
    Tools().RemoveAllDelay();
    UI().HidePanel<PanelMatchLoading>();
    Step();
    UI().ShowPanel<PanelGame>(panelLevel::Normal);
}

CharacterBase& MatchTest::Put(int index, NodePos pos) {
    Who(index).SetPos(pos);
    Step();
    return Who(index);
}

void MatchTest::Blast(CharacterBase& victim, CharacterBase& owner) {
    // The blast covers just the cell the victim stands in, so it reaches them wherever they are.
    const ExplodeNodePos cell{victim.GetNodePos(), owner};
    victim.CheckExplode({&cell, 1});
}

}  // namespace support
