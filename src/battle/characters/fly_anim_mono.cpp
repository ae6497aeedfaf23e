/*
 * Swings the object's local height by up to 0.07 around the position taken in Start, moving the
 * phase on by a fixed step per frame.
 */
#include "battle/characters/fly_anim_mono.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace proDrav {
namespace {

constexpr float kAmplitude = 0.07f;
constexpr float kPhasePerFrame = 0.1f;
constexpr float kLastPhase = 100;

}  // namespace

void FlyAnimMono::Start() { originPos = Object().LocalPosition(); }

void FlyAnimMono::Update() {
    Object().SetLocalPosition(originPos + Vec3(0, kAmplitude * std::sin(fl), 0));
    fl += kPhasePerFrame;
    if (fl >= kLastPhase) fl = 0;
}

}  // namespace proDrav
