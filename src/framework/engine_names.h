#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

/// The engine's everyday vocabulary, so that game code can use it unqualified.
namespace proDrav {

using engine::Callback;
using engine::Color;
using engine::Quat;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using ObjectRef = engine::Ref<engine::SceneObject>;

}  // namespace proDrav
