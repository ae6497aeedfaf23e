/*
 * Describes the colour, the one field that all graphics share.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) { fields("color", m_color); }

}  // namespace engine
