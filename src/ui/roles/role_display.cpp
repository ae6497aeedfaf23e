/*
 * Looks up a role's data at its current level and draws its head picture and fragment bar, for
 * panels that pass in their own widgets.
 */
#include "ui/roles/role_display.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"

namespace proDrav {

const CharacterProperty& CurrentRoleData(int roleId) {
    return Data().GameData().GetRoleData(roleId, Progress().GetRoleAttribute(roleId).CurLevel);
}

void ShowRoleHead(RawImage& picture, int roleId) { picture.LoadTexture(fmt::format("Panel/HeadIcon/h_{}_0", roleId)); }

void ShowRoleFragments(const BindUI& ui, int roleId) {
    const int owned = Progress().GetRoleAttribute(roleId).CurDebris;
    const int needed = CurrentRoleData(roleId).Debris;
    ui.Txt("TxtBarDebrisProgress")->SetText(fmt::format("{}/{}", owned, needed));
    // With 15 of 20 the bar stands at 0.75. A surplus is capped at 1, and 0 of 0 also gives 1
    // without a division.
    ui.Img("ImgBarDebris")->SetFillAmount(owned < needed ? static_cast<float>(owned) / static_cast<float>(needed) : 1);
    if (const auto icon = ui.Raw("RawIconDebris")) icon->SetTexture(LoadItemIcon(roleId));
}

}  // namespace proDrav
