/*
 * Ranks the player and the computer characters by their current scores and writes the result to
 * the HUD. `Init` binds the rows before the first ranking, and later score updates run the same
 * ranking again.
 */
#include "ui/battle/personal_board.h"

#include <algorithm>

#include "battle/characters/character_base.h"
#include "engine/ui/text.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "ui/battle/panel_game_reward_item.h"

namespace proDrav {

void PersonalBoard::Init() {
    const ObjectRef column = GetComponent("../../RightGroup");
    column->SetActive(true);
    for (const ObjectRef& row : column->Children()) {
        // The size is this row's index, so one row is shown for each computer character and one
        // for the player: 3 computers keep rows 0 to 3.
        row->SetActive(m_listReward.size() <= Main().GetAICharacters().size());
        m_listReward.push_back(Creator<PanelGameRewardItem>(row));
    }
    ShowRanking();
}

void PersonalBoard::ShowRanking() {
    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    if (!player) return;
    GetComponent<Text>("SelfScore")->SetNumber(player->CurScore);

    // The player comes last, and so loses every tie.
    std::vector<Ref<CharacterBase>> ranking = Main().GetAICharacters();
    ranking.push_back(player);
    std::ranges::stable_sort(ranking, std::greater(), [](const Ref<CharacterBase>& each) { return each->CurScore; });

    for (std::size_t place = 0; place < ranking.size(); ++place) {
        // A character is told its place, counted from 0, even when there is no row for it.
        ranking[place]->PersonalRankingRefresh(static_cast<int>(place));
        if (place < m_listReward.size()) m_listReward[place]->Show(*ranking[place]);
        if (ranking[place] == player && place < CommonHandle::Ranking.size()) {
            GetComponent<Text>("Ranking")->SetText(CommonHandle::Ranking[place]);
        }
    }
}

}  // namespace proDrav
