/*
 * Looks up the label's main parts at construction and writes to them later on request. Parts may
 * be null, so methods check those they use directly, and a missing text or badge is passed over
 * without a message. The rest position is also taken at construction, so the canvas must stand in
 * its usual place by then.
 */
#include "battle/characters/head_label.h"

#include "engine/ui/text.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// A team's full colour is too bright for white lettering to stand out from.
constexpr float kNameShade = 0.68f;

}  // namespace

HeadLabel::HeadLabel(const ObjectRef& canvas) : m_tranCanvas(canvas) {
    if (!canvas) return;
    m_restPosition = canvas->LocalPosition();
    m_objReward = canvas->Find("Reward");
    m_txtLog = canvas->Find<engine::Text>("Text");
    m_txtReward = canvas->Find<engine::Text>("Reward/Text");
    m_txtNickName = canvas->Find<engine::Text>("NickName");
}

void HeadLabel::SetVisible(bool isVisible) const { Tools().SwitchObj(m_tranCanvas, isVisible); }

void HeadLabel::Lift(Vec3 offset, float seconds) const {
    // The target is counted from the rest position and not from the current one, so lifts do not
    // add up: 1.25 followed by 0.35 ends at 0.35, and 0 brings the label home.
    if (m_tranCanvas) engine::Tween::LocalMove(m_tranCanvas, m_restPosition + offset, seconds);
}

void HeadLabel::ShowNickName(std::string_view name) const {
    if (m_txtNickName) m_txtNickName->SetText(name);
}

void HeadLabel::ShowSide(Color team, bool isPlayer) const {
    if (m_txtNickName)
        m_txtNickName->SetOutlineColor({team.r * kNameShade, team.g * kNameShade, team.b * kNameShade, 1});
    if (m_tranCanvas) Tools().SwitchObj(m_tranCanvas->Find("Self"), isPlayer);
}

void HeadLabel::ClearLog() const {
    if (m_txtLog) m_txtLog->SetText("");
}

void HeadLabel::HideLog() const {
    if (m_txtLog) m_txtLog->Object().SetActive(false);
}

void HeadLabel::ShowBadge(GamePattern pattern, int team) const {
    const bool isPersonal = pattern == GamePattern::Personal;
    Tools().SwitchObj(m_objReward, isPersonal || pattern == GamePattern::TeamSports);
    // Personal play uses the Team1 part whatever the team number. Otherwise team 0 shows Team1,
    // team 1 shows Team2, and other numbers show neither.
    SwitchBadgePart("Team1", isPersonal || team == 0);
    SwitchBadgePart("Team2", !isPersonal && team == 1);
}

void HeadLabel::ShowReward(int bounty) const {
    if (m_txtReward) m_txtReward->SetNumber(bounty);
}

// Ranking 2 shows No3 on BGBox0, while ranking 3 and beyond show BGBox1 without a number part.
void HeadLabel::ShowRanking(int ranking) const {
    SwitchBadgePart("No1", ranking == 0);
    SwitchBadgePart("No2", ranking == 1);
    SwitchBadgePart("No3", ranking == 2);
    SwitchBadgePart("BGBox0", ranking < 3);
    SwitchBadgePart("BGBox1", ranking >= 3);
}

void HeadLabel::SwitchBadgePart(std::string_view name, bool isShown) const {
    if (m_objReward) Tools().SwitchObj(m_objReward->Find(name), isShown);
}

}  // namespace proDrav
