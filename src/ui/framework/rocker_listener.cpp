#include "ui/framework/rocker_listener.h"

#include "engine/scene/scene_object.h"

namespace proDrav {
namespace {

constexpr float kMaxDistance = 100;

}  // namespace

void RockerListener::Init(const ObjectRef& panel, Callback<Vec3> callback) {
    m_goClickOutImg = panel->Find("Panel/Rocker/OutImg");
    m_goClickInImg = m_goClickOutImg->Find("ClickInImg");
    OriginPos = m_goClickOutImg->AnchoredPosition();
    m_callback = std::move(callback);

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
    MoveKnob(distance > kMaxDistance ? offset * (kMaxDistance / distance) : offset);
}

void RockerListener::Release(const engine::Touch& /*touch*/) {
    m_goClickOutImg->SetAnchoredPosition(OriginPos);
    MoveKnob({0, 0});
}

void RockerListener::MoveKnob(Vec2 offset) {
    m_goClickInImg->SetAnchoredPosition(offset);
    m_callback({offset.x, 0, offset.y});
}

}  // namespace proDrav
