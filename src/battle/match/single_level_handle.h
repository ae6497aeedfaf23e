#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/base_handle.h"
#include "framework/game_enums.h"

namespace proDrav {

class CharacterBase;

/// The referee of a match: sets it up and starts it (single_level_handle.cpp), then keeps the score and ends it
/// (single_level_rules.cpp). `CustomsHandle` owns it.
class SingleLevelHandle final : public BaseHandle {
public:
    /// Starts a match of the current mode on one of that mode's maps.
    void EnterGame();
    /// Starts one on the given map, with as many people as last time.
    void TestSetMapData(const std::string& mapData);

    void DieHandle(CharacterBase& killer, CharacterBase& victim);
    void HelpHandle(const CharacterBase& rescuer, const CharacterBase& rescued);
    /// Shows the banner and then the results. Only the first call of a match counts.
    void GameOver();
    /// From the set-up of a match until the player leaves its results.
    bool IsUnderWay() const { return m_stage != Stage::None; }

    void RemoveAtAll();
    static void ExitGame();

private:
    enum class Stage { None, Playing, Decided, Over };

    /// Picks a row of the mode's table, takes its head count and returns its map string.
    std::string CountMapData();
    void InitScore(GamePattern pattern);
    void OnGenerate(const std::string& mapData);
    void AbandonMatch();
    void ScheduleStart();
    static void FlyToPlayer();
    static void StartBattle();

    void CountKill(CharacterBase& killer, CharacterBase& victim);
    void FeatureCamera(Vec3 position);
    void EndSlowMotion();
    static void HideBattlePanels();
    void ShowResults() const;

    Stage m_stage = Stage::None;
    /// Points by team.
    std::vector<int> m_listScore;
    /// The head count, the player included; 0 before the first match.
    int m_intProple = 0;
    /// The kills that win a Classical match.
    int m_intWinScore = 0;
    engine::Tween m_closeUp;
};

}  // namespace proDrav
