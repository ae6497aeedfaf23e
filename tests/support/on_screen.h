#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace support {

/// An element's rectangle on the screen, in design units from the bottom left. Turns are not followed.
engine::Rect OnScreen(const engine::ObjectRef& object);

/// Adds the active objects from `object` down that carry a button.
void CollectButtons(const engine::ObjectRef& object, std::vector<engine::ObjectRef>& buttons);

}  // namespace support
