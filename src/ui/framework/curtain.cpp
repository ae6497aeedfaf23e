/*
 * Checks the map data again at each draw, so no caller has to switch the picture on or off.
 */
#include "ui/framework/curtain.h"

#include "battle/map/map_grid.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/main_manager.h"

namespace proDrav {

void Curtain::BeforeDraw() {
    if (const auto picture = Object().Get<engine::Image>()) picture->SetEnabled(!Main().GetArrMapData());
}

}  // namespace proDrav
