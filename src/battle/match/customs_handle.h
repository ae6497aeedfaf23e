#pragma once

#include "battle/match/single_level_handle.h"

namespace proDrav {

/// The door to the levels. There is only the single match, so it mostly passes things on. `MainManager` owns it.
class CustomsHandle final : public BaseHandle {
public:
    void Init() { StartHandle(SLH, Com); }
    void RemoveAtAll() { SLH->RemoveAtAll(); }
    /// Starts the stored level count afresh.
    static void Reset();

    void EnterGame() { SLH->EnterGame(); }
    void TestSetMapData(const std::string& mapData) { SLH->TestSetMapData(mapData); }
    void DieHandle(CharacterBase& killer, CharacterBase& victim) { SLH->DieHandle(killer, victim); }
    void HelpHandle(CharacterBase& rescuer, CharacterBase& rescued) { SLH->HelpHandle(rescuer, rescued); }
    void GameOver() { SLH->GameOver(); }
    bool IsMatchUnderWay() const { return SLH->IsUnderWay(); }
    void ExitGame() { SLH->ExitGame(); }

    // A match has no next level, and is won or lost only at the settlement.
    void EnterNext() {}
    void RestartGame() {}
    void ToWin(bool /*isWin*/) {}
    void ToFalied() {}

private:
    std::unique_ptr<SingleLevelHandle> SLH;
};

}  // namespace proDrav
