/*
 * Names a draw order's two fields for `Fields`.
 */
#include "engine/render/drawable.h"

#include "engine/scene/fields.h"

namespace engine {

void DrawOrder::Describe(Fields& fields) { fields("layer", layer)("nearer", nearer); }

}  // namespace engine
