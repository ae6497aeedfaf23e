#pragma once

#include "battle/characters/character_base.h"
#include "framework/tools_manager.h"

namespace proDrav {

/// Puts `marker`, whose parent is centred on the screen, over the middle of a character's body.
inline void PlaceOver(const ObjectRef& marker, const CharacterBase& character) {
    // A character leans back, so its body shows further up the map than its feet.
    const Vec3 body = character.GetPos() + Vec3(0, 0, 0.5f);
    marker->SetLocalPosition(Tools().Pos3D2PanelLandscapeWidth2248(body));
}

}  // namespace proDrav
