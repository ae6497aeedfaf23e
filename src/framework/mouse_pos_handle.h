#pragma once

#include "framework/base_handle.h"

namespace proDrav {

/// Follows the first pointer, and what it pressed in the world. `MainManager` owns it.
class MousePosHandle final : public BaseHandle {
public:
    void Init();
    void RemoveAtAll() {}

    /// Whether a press that began outside the interface is held.
    bool GetIsPicking() const { return isPicking; }
    /// The object under that press, if any.
    const ObjectRef& GetPicked() const { return m_picked; }

private:
    void Update();
    bool CheckPick(Vec2 pointer);

    bool isPicking = false;
    bool m_isEnterUI = false;
    ObjectRef m_picked;
    Vec3 m_v3LastPos;
    Vec2 startPos;
};

}  // namespace proDrav
