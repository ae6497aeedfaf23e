/*
 * Three components that turn their own object in `Update`. Two add a fixed step per frame, so
 * their speed follows the frame rate; `Rotate` scales its step by the frame time.
 */
#include "framework/spinners.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"

namespace proDrav {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kMaxTumblePerFrame = 1.5f;

}  // namespace

void RotaMySelf::Describe(engine::Fields& fields) { fields("angle", angle); }

void RotaMySelf::Update() { Object().Rotate({0, angle, 0}); }

void Rotate::Start() { angle = engine::ToEuler(Object().Rotation()); }

void Rotate::Update() {
    // Wrapping keeps the angle small: 359 + 100 * 0.02 = 361 becomes 1.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * engine::Time::Delta(), 360.0f);
    // Sets the whole rotation from the stored angles, so turns made elsewhere are overwritten.
    Object().SetRotation(engine::FromEuler(angle));
}

// The step is drawn once, so the tumble stays steady afterwards.
void RoteMySelfMono::Start() {
    for (int axis = 0; axis < Vec3::length(); ++axis)
        rota[axis] = engine::Random::Range(-kMaxTumblePerFrame, kMaxTumblePerFrame);
}

void RoteMySelfMono::Update() { Object().Rotate(rota); }

}  // namespace proDrav
