#pragma once

namespace bake {

class Workshop;

/// content/shaders/**/*.glsl to shader resources, with each `#include "_piece.glsl"` written out.
void BakeShaders(Workshop& workshop);

}  // namespace bake
