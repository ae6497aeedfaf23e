/*
 * Fills one participant's card from its character record. It sets the named elements outright, so
 * a repeated call leaves nothing from the earlier participant.
 */
#include "ui/battle/panel_match_loading_item.h"

#include "battle/match/character_info.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

constexpr float kPlayerNameScale = 1.2f;

}  // namespace

void PanelMatchLoadingItem::Show(const CharacterInfo& info, bool isPlayer) {
    RTransform()->SetActive(true);
    GetComponent<RawImage>("ImgHead")->SetTexture(info.HeadIcon);
    GetComponent<Text>("TxtSection")->SetText(CommonHandle::DicGradesName(info.TheGrades));
    // The enumerator's own name is the picture's name, so renaming a grade needs its picture
    // renamed too.
    GetComponent<RawImage>("ImgSection")
        ->LoadTexture(std::string("Panel/Grades/").append(engine::EnumName(info.TheGrades)));

    const Ref<Text> name = GetComponent<Text>("TxtName");
    name->SetText(info.NickName);
    name->SetBold(isPlayer);
    // Others are set back to 1, in case the card was the player's before.
    name->Object().SetLocalScale(Vec3(isPlayer ? kPlayerNameScale : 1));
    GetComponent("Self")->SetActive(isPlayer);
    GetComponent("Solo")->SetActive(Main().GetGamePattern() == GamePattern::Personal);
}

}  // namespace proDrav
