#pragma once

#include <span>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The first two paint the background colour; the others draw over what lower cameras have left.
NAMED_ENUM(ClearFlags, Sky = 1, SolidColor, Depth, Nothing);

/// Shows the world, looking along its object's z axis: on the screen, under all screen canvases, or else in the
/// `RenderTexture` on the same object.
class Camera final : public Component {
public:
    /// The running cameras that draw on the screen, in the order in which they were switched on.
    static std::span<const Ref<Camera>> OnScreen();
    /// The first of them, or null.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    void SetOrthographic(bool orthographic) { m_isOrthographic = orthographic; }
    /// Half the height of what is seen.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }
    /// From the bottom edge to the top, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    /// A camera of greater depth draws later.
    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }
    ClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(ClearFlags flags) { m_clearFlags = flags; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }

    /// Screen points are design units from the bottom left, as pointers report them.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 position) const;

    /// For a picture that is `aspect` times as wide as it is high.
    Mat4 WorldToClip(float aspect) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the size of what is seen; under perspective, one unit ahead.
    Vec2 HalfExtent(float aspect) const;

    bool m_isOrthographic = true;
    float m_size = 5;
    float m_fieldOfView = 60;
    int m_depth = 0;
    ClearFlags m_clearFlags = ClearFlags::SolidColor;
    Color m_background{0, 0, 0, 1};
};

}  // namespace engine
