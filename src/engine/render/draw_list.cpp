/*
 * Compares the styles of batches and empties a picture for the next one.
 */
#include "engine/render/draw_list.h"

namespace engine {

bool DrawList::Style::operator==(const Style& other) const {
    return page == other.page && material == other.material && clip.min == other.clip.min &&
           clip.max == other.clip.max && repeats == other.repeats && isOpaque == other.isOpaque &&
           showsFigures == other.showsFigures;
}

// `size` and `background` keep their last values, so a new picture must set its own.
void DrawList::Clear() {
    needsClearing = true;
    quads.clear();
    batches.clear();
    sheetSize = Vec2(0);
    figures.clear();
    meshes.clear();
    vertices.clear();
}

}  // namespace engine
