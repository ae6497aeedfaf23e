/*
 * Deals the match's characters out over columns of cards while a loading bar creeps forward.
 * OnInit gathers the cards, so it has to run before ShowInfo, which seats the player first and
 * then the computers. The bar is independent of that and moves by a random step each second.
 */
#include "ui/battle/panel_match_loading.h"

#include "battle/match/character_info.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "framework/main_manager.h"
#include "ui/battle/panel_match_loading_item.h"

namespace proDrav {
namespace {

// At this rate a full bar takes at least four ticks, as three add up to 0.9 at most.
constexpr float kMaxProgressPerSecond = 0.3f;

bool IsPersonal() { return Main().GetGamePattern() == GamePattern::Personal; }

}  // namespace

void PanelMatchLoading::OnInit() {
    m_left = CollectCards("window/NodePlayLeft");
    m_leftSelf = CollectCards("window/NodePlayLeftSelf");
    m_right = CollectCards("window/NodePlayRight");

    GetComponent(fmt::format("window/ImgTitle{}", engine::EnumName(Main().GetGamePattern())))->SetActive(true);
    ShowProgress();
}

void PanelMatchLoading::AddEvent() { Main().RegisterOneSecond(Bind(&PanelMatchLoading::OnOneSecond)); }

void PanelMatchLoading::RemoveAtAll() { Main().UnregisterOneSecond(Bind(&PanelMatchLoading::OnOneSecond)); }

void PanelMatchLoading::ShowInfo(const CharacterInfo& player, const std::vector<CharacterInfo>& computers) {
    m_left.node->SetActive(!IsPersonal());
    m_leftSelf.node->SetActive(IsPersonal());

    int number = 0;
    // The player is number 0 and the computers count from 1; Seat and ColumnOf both rely on this.
    Seat(player, number);
    for (const CharacterInfo& computer : computers) Seat(computer, ++number);
}

PanelMatchLoading::Column PanelMatchLoading::CollectCards(std::string_view path) const {
    Column column{GetComponent(path)};
    for (const ObjectRef& card : column.node->Children())
        column.cards.push_back(BindPrefab::Creator<PanelMatchLoadingItem>(card));
    return column;
}

void PanelMatchLoading::Seat(const CharacterInfo& info, int number) {
    Column* column = ColumnOf(info, number);
    // Each column counts its own used cards. A character who finds the column full is left out.
    if (column && column->next < column->cards.size()) column->cards[column->next++]->Show(info, number == 0);
}

PanelMatchLoading::Column* PanelMatchLoading::ColumnOf(const CharacterInfo& info, int number) {
    // Personal mode has no teams to go by and alternates instead: the player (0) goes left,
    // computer 1 right, computer 2 left.
    if (IsPersonal()) return number % 2 == 0 ? &m_leftSelf : &m_right;
    if (info.Team == 0) return &m_left;
    if (info.Team == 1) return &m_right;

    engine::Log("意外队伍:{}", info.Team);
    return nullptr;
}

void PanelMatchLoading::OnOneSecond() {
    // The sum has no upper limit here and goes on growing until the panel closes.
    m_flProgress += engine::Random::Range(0.0f, kMaxProgressPerSecond);
    ShowProgress();
}

void PanelMatchLoading::ShowProgress() {
    const Ref<Image> bar = GetComponent<Image>("window/NodeLoading/ImgBar");
    bar->SetFillAmount(m_flProgress);

    const ObjectRef light = GetComponent("window/NodeLoading/ImgBarLight");
    // Puts the light at the end of the filled part, measured from the bar's middle: with a width
    // of 400 and a fill of 0.75, x is 100. The fill is read back from the bar, so the light
    // follows what the bar holds.
    light->SetAnchoredPosition({(bar->FillAmount() - 0.5f) * bar->Object().Size().x, light->AnchoredPosition().y});
}

}  // namespace proDrav
