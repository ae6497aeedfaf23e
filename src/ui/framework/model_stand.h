#pragma once

#include <map>
#include <string_view>

#include "engine/core/tracked.h"
#include "framework/engine_names.h"

namespace engine {
struct Touch;
}

namespace proDrav {

/// Shows one role's 3D model in a panel, facing the player, and can let a finger turn it. A member of its panel.
class ModelStand final : public engine::Tracked {
public:
    /// Models will stand at the origin of `parent`; at scale 1 they are two units tall.
    void Init(const ObjectRef& parent, float scale);

    /// Swaps in the model of role 0 to 5. One that is missing is logged, changes nothing and gives false.
    bool Show(int roleIndex);
    void Play(std::string_view state) const;

    /// Dragging across `area` spins the model, a degree for each pixel, which makes it dizzy.
    void TurnByDragging(const ObjectRef& area);

    /// Null before the first `Show`.
    const ObjectRef& Model() const { return m_objCurModel; }

private:
    ObjectRef Load(int roleIndex) const;
    void OnPress(const engine::Touch& touch);
    void OnDrag(const engine::Touch& touch);

    ObjectRef m_parent;
    float m_scale = 1;
    /// Models that were shown before wait here, hidden.
    std::map<int, ObjectRef> m_charaModel;
    ObjectRef m_objCurModel;
    /// Where the finger was at the last press or drag event.
    Vec2 m_v2LastPos{0};
};

}  // namespace proDrav
