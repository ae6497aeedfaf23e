#pragma once

#include "engine/ui/pointer_listener.h"
#include "framework/engine_names.h"

namespace proDrav {

/// The floating joystick: its ring jumps under the finger and its knob follows the drag. Without `Init` it is a plain
/// relay of pointer events, which is how panels turn a model.
class RockerListener final : public engine::PointerListener {
public:
    /// Makes a joystick of "Panel/Rocker/OutImg" and its knob below `panel`. `onMove` gets the knob's offset as
    /// (x, 0, z), and zero when the finger lifts.
    void Init(const ObjectRef& panel, Callback<Vec3> onMove);

private:
    void Press(const engine::Touch& touch);
    void Drag(const engine::Touch& touch);
    void Release(const engine::Touch& touch);
    void MoveKnob(Vec2 offset);

    ObjectRef m_goClickOutImg;
    ObjectRef m_goClickInImg;
    /// The ring's place of rest, from its anchor, so that it follows a resize.
    Vec2 OriginPos;
    Vec2 clickPos;
    Callback<Vec3> callback;
};

}  // namespace proDrav
