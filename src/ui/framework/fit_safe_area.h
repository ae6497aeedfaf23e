#pragma once

#include "engine/scene/component.h"

namespace proDrav {

/// Marks a rectangle that should keep clear of a screen's cut-outs. No insets are applied: the layouts leave a margin
/// of their own.
class FitSafeArea final : public engine::Component {
public:
    struct SafeArea {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
};

}  // namespace proDrav
