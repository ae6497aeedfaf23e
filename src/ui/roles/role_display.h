#pragma once

#include "data/tables/records.h"
#include "ui/framework/bind_ui.h"

/// What the panels that show a role all draw alike.
namespace proDrav {

/// The role's row at the level that the player has raised it to, which also holds the price of the next level.
const CharacterProperty& CurrentRoleData(int roleId);

void ShowRoleHead(RawImage& picture, int roleId);

/// The fragments owned against those that the next level costs, in "TxtBarDebrisProgress" and "ImgBarDebris", and
/// their picture in "RawIconDebris" where there is one.
void ShowRoleFragments(const BindUI& ui, int roleId);

}  // namespace proDrav
