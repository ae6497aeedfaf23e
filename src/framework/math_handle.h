#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"
#include "framework/base_handle.h"

namespace proDrav {

/// Screen mapping, forgiving parsers and plane geometry. `ToolsManager` owns it.
class MathHandle final : public BaseHandle {
public:
    void Init();
    void RemoveAtAll() {}

    // ---- Where the main camera shows a world point, measured from the centre of a panel space...

    /// ...that is 2248 high,
    static Vec3 Pos3D2Panel(Vec3 world);
    /// 1080 high,
    static Vec3 Pos3D2PanelLandscape(Vec3 world);
    /// or 2248 wide, as the canvas is.
    static Vec3 Pos3D2PanelLandscapeWidth2248(Vec3 world);

    // ---- Texts. What does not parse is 0, or the earliest date.

    static int Str2Int(std::string_view text);
    static float Str2Float(std::string_view text);
    /// As in "2024#3#5#9#7#0".
    static std::string DateTime2String(const engine::DateTime& date);
    static engine::DateTime String2DateTime(std::string_view text);

    // ---- Geometry

    /// Where two segments cross in that plane; zero when they do not.
    static Vec3 GetIntersectionXY(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd);
    static Vec3 GetIntersectionXZ(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd);

    /// Turns counter-clockwise about the origin, by degrees.
    static Vec2 RotaFormCenterXY(float angle, Vec2 v);
    static Vec3 RotaFormCenterXY(float angle, Vec3 v);
    static Vec3 RotaFormCenterXZ(float angle, Vec3 v);
    static Vec3 rtRoundLine(Vec3 axis, Vec3 point, float radians);

    /// A right or top edge counts as inside, a left or bottom edge as outside.
    static bool IsInSidePloy(std::span<const Vec2> polygon, Vec2 point);

    /// The panel space of the screen as it was at start-up, at the canvas's reference height.
    Vec2 PanelReferenceResolution;
};

}  // namespace proDrav
