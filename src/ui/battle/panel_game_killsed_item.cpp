/*
 * Loads an entry under the feed, fills its killer and victim halves with the same routine, and
 * books its removal three seconds later.
 */
#include "ui/battle/panel_game_killsed_item.h"

#include "battle/characters/character_base.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kShownSeconds = 3;

}  // namespace

void PanelGameKillsedItem::Add(const ObjectRef& feed, const CharacterBase& killer, const CharacterBase& victim) {
    const ObjectRef entry =
        Tools().ResourcesLoad("Panel/PanelGame/KillsedItem", feed->Position(), feed->Rotation(), feed);
    const Ref<PanelGameKillsedItem> item = Creator<PanelGameKillsedItem>(entry);
    item->ShowSide("Killsed", killer);
    item->ShowSide("BeKillsed", victim);
}

void PanelGameKillsedItem::Init() { Tools().DelayCall(kShownSeconds, Bind(&BindPrefab::Destroy)); }

// The prefix picks the half: "Killsed" leads to KillsedTeam0Bg, KillsedHead and so on, so the
// prefab's names must follow this pattern.
void PanelGameKillsedItem::ShowSide(const std::string& side, const CharacterBase& character) const {
    // In Personal mode everybody gets background 0, whatever their Team. In other modes a team
    // besides 0 and 1 shows neither background.
    const int team = Main().GetGamePattern() == GamePattern::Personal ? 0 : character.Team;
    GetComponent(side + "Team0Bg")->SetActive(team == 0);
    GetComponent(side + "Team1Bg")->SetActive(team == 1);
    GetComponent<RawImage>(side + "Head")->SetTexture(character.HeadIcon);
    GetComponent<Text>(side + "Name")->SetText(character.m_strNickName);
}

}  // namespace proDrav
