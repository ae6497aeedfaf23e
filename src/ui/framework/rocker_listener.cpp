/*
 * Turns touches into a stick reading: a press puts the ring under the finger, a drag moves the
 * knob, and a release brings both home. Press only records the start, so the callback first hears
 * of a touch from Drag.
 */
#include "ui/framework/rocker_listener.h"

#include "engine/scene/scene_object.h"

namespace proDrav {
namespace {

constexpr float maxDistance = 100;

}  // namespace

void RockerListener::Init(const ObjectRef& panel, Callback<Vec3> onMove) {
    m_goClickOutImg = panel->Find("Panel/Rocker/OutImg");
    m_goClickInImg = m_goClickOutImg->Find("ClickInImg");
    OriginPos = m_goClickOutImg->AnchoredPosition();
    callback = std::move(onMove);

    onPointerDown.Add(Bind(&RockerListener::Press));
    onDrag.Add(Bind(&RockerListener::Drag));
    onPointerUp.Add(Bind(&RockerListener::Release));
}

void RockerListener::Press(const engine::Touch& touch) {
    clickPos = touch.position;
    m_goClickOutImg->SetPosition({clickPos, 0});
}

void RockerListener::Drag(const engine::Touch& touch) {
    const Vec2 offset = touch.position - clickPos;
    const float distance = glm::length(offset);
    // Caps the length and keeps the direction: (300, 400) has length 500, is scaled by 100 / 500
    // and becomes (60, 80). A zero length never reaches the division.
    MoveKnob(distance > maxDistance ? offset * (maxDistance / distance) : offset);
}

void RockerListener::Release(const engine::Touch& /*touch*/) {
    m_goClickOutImg->SetAnchoredPosition(OriginPos);
    MoveKnob({0, 0});
}

void RockerListener::MoveKnob(Vec2 offset) {
    m_goClickInImg->SetAnchoredPosition(offset);
    callback({offset.x, 0, offset.y});
}

}  // namespace proDrav
