/*
 * Turns linear progress into eased progress, settling both ends before a curve is worked out.
 */
#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float t) {
    // Exact ends let a change land on its goal without rounding.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        // Holds the start until t reaches 1, which has returned above.
        case Ease::Step: return 0;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    // Reached only by a value that is no enumerator.
    return t;
}

}  // namespace engine
