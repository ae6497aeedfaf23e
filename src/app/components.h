#pragma once

namespace proDrav {

/// Makes the game's components known to templates, for the game and for the bake that checks them.
void RegisterGameComponents();

}  // namespace proDrav
