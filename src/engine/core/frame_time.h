#pragma once

#include <cstdint>

/// Game time. Every frame is exactly `kFrameSeconds` of unscaled time, however long it took to draw.
namespace engine::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// This frame's step under the time scale; also the length of its physics step.
float Delta();

/// Scaled seconds since the run began.
double Now();
double UnscaledNow();
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Begins a frame. Called by `Run`.
void Advance();

}  // namespace engine::Time
