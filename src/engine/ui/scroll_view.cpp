/*
 * Moves the content and keeps no offset of its own: `Offset` measures it from the rectangles, and
 * `SetOffset` shifts the content by the difference. Press, drag and wheel set the speed or the
 * offset and wake `Animate`, which glides, pulls an overshoot back and suspends itself at rest.
 * While a finger holds the content, `Animate` merely measures the finger's speed, which the fling
 * then starts from.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kTakeOverDistance = 18;
constexpr float kWheelStep = 140;
constexpr float kRubber = 0.35f;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
// What is left after one frame.
constexpr float kGlideKept = 0.95f;
constexpr float kOvershootSpeedKept = 0.5f;
constexpr float kOvershootKept = 0.8f;
constexpr float kFingerSpeedKept = 0.6f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", m_content)("handle", m_handle)("horizontal", m_isHorizontal);
}

// Goes outside 0 to 1 during an overshoot: with a range of 400, an offset of 100 gives 0.75 and
// one of -20 gives 1.05.
float ScrollView::VerticalPosition() const {
    Layout::SettleAll();
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    Layout::SettleAll();
    m_speed = 0;
    // A held content stays with its finger; the request is dropped, not kept for later.
    if (!m_isHeld) SetOffset((1 - std::clamp(position, 0.0f, 1.0f)) * Range());
}

void ScrollView::Animate() {
    if (m_isHeld) {
        // Taking the pull and zeroing it lets a finger that rests before lifting lose its speed:
        // five still frames leave 0.6^5, about 8%, so no fling follows.
        const float fingerSpeed = std::exchange(m_pulledThisFrame, 0) / Time::kFrameSeconds;
        m_speed = glm::mix(fingerSpeed, m_speed, kFingerSpeedKept);
        return;
    }
    const float offset = Offset() + m_speed * Time::kFrameSeconds;
    const float allowed = std::clamp(offset, 0.0f, Range());
    m_speed *= offset == allowed ? kGlideKept : kOvershootSpeedKept;
    // Both must have died down, or the content would stop beyond an end. With a range of 500, an
    // offset of 540 becomes 500 + 0.8 * 40 = 532 in this frame.
    if (std::abs(m_speed) > kRestSpeed || std::abs(offset - allowed) > kRestDistance) {
        return SetOffset(glm::mix(allowed, offset, kOvershootKept));
    }
    m_speed = 0;
    SetOffset(allowed);
    Suspend(Phase::Animate);
}

void ScrollView::OnPress(const Touch& /*touch*/) {
    m_isHeld = true;
    m_speed = m_pulledThisFrame = 0;
    const float allowed = std::clamp(Offset(), 0.0f, Range());
    // Undoes the rubber of `OnDrag`, so that catching an overshooting content makes no jump: at
    // offset 535 of 500 this gives 500 + 35 / 0.35 = 600, which `OnDrag` turns back into 535.
    m_pulledOffset = allowed + (Offset() - allowed) / kRubber;
    Resume(Phase::Animate);
}

void ScrollView::OnDrag(const Touch& touch) {
    if (Range() == 0) return;
    // Both ends of the movement are converted, which gives its length in this object's own units,
    // however it is scaled.
    const Vec2 way = Object().ToLocal({touch.position, 0}) - Object().ToLocal({touch.position - touch.delta, 0});
    m_pulledThisFrame += glm::dot(way, Forward());
    m_pulledOffset += glm::dot(way, Forward());
    SetOffset(glm::mix(std::clamp(m_pulledOffset, 0.0f, Range()), m_pulledOffset, kRubber));
}

void ScrollView::OnRelease(const Touch& /*touch*/) { m_isHeld = false; }

// One notch starts at 140 * 0.05 = 7 units a frame, then 6.65 and so on. A positive notch scrolls
// back towards the start, and quick notches add up.
bool ScrollView::OnWheel(float notches) {
    // The speed that glides out after exactly the step.
    m_speed -= notches * kWheelStep * (1 - kGlideKept) / Time::kFrameSeconds;
    Resume(Phase::Animate);
    return true;
}

bool ScrollView::TakesOver(Vec2 way) const {
    return Range() > 0 && std::abs(glm::dot(way, Forward())) > kTakeOverDistance;
}

float ScrollView::Range() const {
    const Vec2 excess = m_content->Size() - Object().Size();
    return std::max(m_isHorizontal ? excess.x : excess.y, 0.0f);
}

// Vertically, how far the content's top lies above the view's. It adds the content's own rectangle
// to its position, so the content must be a direct child without scale or rotation.
float ScrollView::Offset() const {
    const Rect view = Object().LocalRect();
    const Rect content = m_content->LocalRect();
    const Vec3 position = m_content->LocalPosition();
    return m_isHorizontal ? view.min.x - content.min.x - position.x : content.max.y + position.y - view.max.y;
}

// Does not clamp, since drag and glide both need to pass the ends.
void ScrollView::SetOffset(float offset) {
    m_content->SetAnchoredPosition(m_content->AnchoredPosition() + Forward() * (offset - Offset()));
    if (m_handle) PlaceHandle();
}

void ScrollView::PlaceHandle() {
    m_handle->SetActive(Range() > 0);
    if (Range() == 0) return;
    const int axis = m_isHorizontal ? 0 : 1;
    const float progress = std::clamp(Offset() / Range(), 0.0f, 1.0f);
    // A view of 300 over a content of 1200 gives a handle of 0.25; halfway down, it spans 0.375 to
    // 0.625 of its parent.
    const float length = Object().Size()[axis] / m_content->Size()[axis];
    Anchoring anchoring = m_handle->GetAnchoring();
    anchoring.anchorMin[axis] = (m_isHorizontal ? progress : 1 - progress) * (1 - length);
    anchoring.anchorMax[axis] = anchoring.anchorMin[axis] + length;
    m_handle->SetAnchoring(anchoring);
}

}  // namespace engine
