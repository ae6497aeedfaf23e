#pragma once

#include "engine/core/math.h"

/// The size of what the game draws into, in pixels and in the canvas's design units.
namespace engine::Screen {

/// The canvas is this wide, and its height follows the window's shape. Only beyond 21:9 does it grow wider instead.
inline constexpr float kDesignWidth = 2248;
inline constexpr float kDesignHeight = 1080;

int Width();
int Height();
void Resize(int width, int height);

float PixelsPerUnit();
Vec2 CanvasSize();

}  // namespace engine::Screen
