/*
 * Times the cover before a match: it hides the backdrop after three seconds to show the marker
 * over the player, and brings it back for the count that `BeginCountNum` starts.
 */
#include "ui/battle/panel_start_shadow.h"

#include "engine/tween/animation.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/battle/world_marker.h"

namespace proDrav {
namespace {

constexpr float kCoveredSeconds = 3;

}  // namespace

void PanelStartShadow::OnInit() { Tools().DelayCall(kCoveredSeconds, Bind(&PanelStartShadow::ShowPlayer)); }

void PanelStartShadow::ShowPlayer() {
    GetComponent("BG")->SetActive(false);

    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    if (!player) return;
    const ObjectRef spot = GetComponent("AnimGroup");
    PlaceOver(spot, *player);
    spot->SetActive(true);
}

void PanelStartShadow::BeginCountNum() {
    GetComponent("BG")->SetActive(true);
    CountStep();
}

// Runs once a second by queuing itself again. The number goes 3, 2, 1, 0; at 0 the start sign
// replaces it, and the step to -1 ends the chain.
void PanelStartShadow::CountStep() {
    GetComponent("BG/CountNum")->SetActive(m_intCurNum > 0);
    GetComponent("BG/StartGame")->SetActive(m_intCurNum == 0);
    GetComponent<Text>("BG/CountNum/Text")->SetNumber(m_intCurNum);
    if (m_intCurNum > 0) GetComponent<engine::Animation>("BG/CountNum")->Play();

    if (--m_intCurNum >= 0) Tools().DelayCall(1, Bind(&PanelStartShadow::CountStep));
}

}  // namespace proDrav
