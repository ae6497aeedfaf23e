/*
 * Follows the primary pointer from press to release, once `Init` has registered `Update` with the
 * main manager. A press outside the interface casts a ray into the world, and the object it hits
 * stays picked until the release. While the game is stopped the pointer is not read, and the pick
 * stays as it was.
 */
#include "framework/mouse_pos_handle.h"

#include "engine/host/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointers.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

constexpr float kPickReach = 1000;

}  // namespace

void MousePosHandle::Init() { Main().RegisterUpdate(Bind(&MousePosHandle::Update)); }

void MousePosHandle::Update() {
    if (Main().GetGameState() == GameState::Stop) return;
    const engine::PrimaryPointer& pointer = engine::Input::Primary();

    if (pointer.wasPressed) {
        // Decided once, at the press, so a drag that began in the world goes on when it crosses
        // the interface.
        m_isEnterUI = engine::Pointers::Current().IsOverInterface(pointer.finger);
        if (!m_isEnterUI) {
            CheckPick(pointer.position);
            isPicking = true;
        }
    }
    if (isPicking && !m_isEnterUI) startPos = pointer.position;

    if (pointer.wasReleased) {
        // Reads `m_picked`, so it has to come before the pick is cleared.
        startPos = m_picked && !m_isEnterUI ? Vec2() : pointer.position;
        if (!m_isEnterUI) m_picked = nullptr;
        isPicking = false;
        m_isEnterUI = false;
    }
    if (isPicking && m_picked) m_v3LastPos = m_picked->Position();
}

bool MousePosHandle::CheckPick(Vec2 pointer) {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return false;

    const auto hit = engine::Physics::Current().Raycast(camera->ScreenPointToRay(pointer), kPickReach);
    if (hit) m_picked = hit->collider->Object();
    return hit.has_value();
}

}  // namespace proDrav
