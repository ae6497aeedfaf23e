#pragma once

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace proDrav {

/// Bobs a rider, and the flying mount under it, around the height at which it was added.
class FlyAnimMono final : public engine::Component {
private:
    void Start() override;
    void Update() override;

    Vec3 originPos;
    /// The phase, in radians.
    float fl = 1;
};

}  // namespace proDrav
