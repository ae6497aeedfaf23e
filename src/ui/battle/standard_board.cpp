/*
 * Takes the new scores at once but lights the pips a second later, when the flying mark of the
 * kill arrives. `ShowKill` reads the scores that `ShowScores` stored, so the scores must come
 * first.
 */
#include "ui/battle/standard_board.h"

#include "engine/ui/toggle.h"
#include "framework/tools_manager.h"
#include "ui/battle/world_marker.h"

namespace proDrav {
namespace {

constexpr int kPipsPerTeam = 5;
/// A pip lights as its mark lands.
constexpr float kFlightSeconds = 1;

}  // namespace

void StandardBoard::ShowScores(const std::vector<int>& scores) {
    m_scores = {scores.at(0), scores.at(1)};
    Tools().DelayCall(kFlightSeconds, Bind(&StandardBoard::LightEarnedPips));
}

void StandardBoard::ShowKill(const CharacterBase& victim) {
    if (victim.Team != 0 && victim.Team != 1) return;
    const int team = 1 - victim.Team;
    // A score of 3 has just earned pip 2. Past the fifth kill there is no pip, and so no mark.
    const ObjectRef pip = Pip(team, m_scores[team] - 1);
    if (!pip) return;

    const ObjectRef layer = GetComponent("../../StandardEffect");
    const ObjectRef mark =
        Tools().ResourcesLoad("Panel/PanelGame/Standard" + TeamName(team), {}, layer->Rotation(), layer);
    PlaceOver(mark, victim);
    const auto land = [pip, mark] {
        Tools().SwitchObj(pip->Find("whilebubble"), true);
        mark->Destroy();
    };
    engine::Tween::Move(mark, pip->Position(), kFlightSeconds).SetEase(engine::Ease::InOutQuad).OnComplete(Bind(land));
}

void StandardBoard::LightEarnedPips() {
    for (int team = 0; team < kTeams; ++team) {
        for (int i = 0; i < kPipsPerTeam; ++i) Pip(team, i)->Get<engine::Toggle>()->SetOn(i < m_scores[team]);
    }
}

ObjectRef StandardBoard::Pip(int team, int index) const {
    // Team 0 owns children 0 to 4 and team 1 owns 5 to 9, so index 2 of team 1 is child 7.
    return index >= 0 && index < kPipsPerTeam ? RTransform()->Child(team * kPipsPerTeam + index) : nullptr;
}

}  // namespace proDrav
