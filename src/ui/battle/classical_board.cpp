/*
 * Gives each character a seat in its team's column and remembers the icon there, so that a later
 * kill can tint it.
 */
#include "ui/battle/classical_board.h"

#include "battle/characters/character_base.h"
#include "engine/ui/raw_image.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

constexpr Color kEliminated{0.3f, 0.3f, 0.3f, 1};

}  // namespace

void ClassicalBoard::Init() {
    // The next free seat of each team: the third character of a team takes child 2.
    std::array<int, kTeams> seated{};
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) {
        const int team = character->Team == 0 ? 0 : 1;
        const ObjectRef seat = GetComponent(TeamName(team))->Child(seated[team]++);
        // A character without a seat never enters m_icons, and ShowKill then ignores it.
        if (!seat) continue;

        seat->SetActive(true);
        const Ref<RawImage> icon = m_icons[character] = seat->Find<RawImage>("raw");
        icon->SetTexture(character->HeadIcon);
    }
}

void ClassicalBoard::ShowKill(const CharacterBase& victim) {
    if (const Ref<RawImage>* icon = m_icons.Find(Ref<const CharacterBase>(victim))) (*icon)->SetColor(kEliminated);
}

}  // namespace proDrav
