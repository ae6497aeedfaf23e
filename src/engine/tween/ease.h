#pragma once

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(Ease, Linear, Step, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce);

/// Maps progress from 0 to 1 onto the curve, which may overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
