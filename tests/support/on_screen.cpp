/*
 * Maps an element's corners to the screen and gathers the buttons of a tree, parents before
 * children.
 */
#include "support/on_screen.h"

#include "engine/ui/button.h"

namespace support {

engine::Rect OnScreen(const engine::ObjectRef& object) {
    return {object->ToWorld({object->LocalRect().min, 0}), object->ToWorld({object->LocalRect().max, 0})};
}

void CollectButtons(const engine::ObjectRef& object, std::vector<engine::ObjectRef>& buttons) {
    // Leaves out everything below too, since children of an inactive object are not shown.
    if (!object->IsActive()) return;
    if (object->Get<engine::Button>()) buttons.push_back(object);
    for (const engine::ObjectRef& child : object->Children()) CollectButtons(child, buttons);
}

}  // namespace support
