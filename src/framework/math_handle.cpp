/*
 * Maps world points to panel positions, reads and writes numbers and dates as text, and works out
 * crossings, rotations and containment in a plane. The XZ versions hold no geometry of their own:
 * they swap y and z, call the XY version and swap back. Input that cannot be used gives a zero or
 * default value rather than an error, so callers cannot tell it from a genuine zero.
 */
#include "framework/math_handle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace proDrav {
namespace {

namespace Screen = engine::Screen;

constexpr std::size_t kDateParts = 6;

// Keeps the screen's aspect ratio: a height of 1080 on a 2000 x 1000 screen gives 1080 / 1000 *
// 2000 = 2160 wide.
Vec2 PanelSpace(float height) {
    return {height / static_cast<float>(Screen::Height()) * static_cast<float>(Screen::Width()), height};
}

Vec3 ToPanel(Vec3 world, Vec2 panelSize) {
    // Needs a main camera. Dividing by the canvas size gives 0 to 1 across the view, and taking
    // off 0.5 moves the origin to the centre: (0.75, 0.5) on a 2160 x 1080 panel becomes (540, 0).
    const Vec2 viewport = engine::Camera::Main()->WorldToScreenPoint(world) / Screen::CanvasSize();
    return {(viewport - 0.5f) * panelSize, 0};
}

// Its own inverse, so the same call leads into the XY plane and back.
Vec3 SwitchYZ(Vec3 v) { return {v.x, v.z, v.y}; }

// Expects a point that is already on the segment's line, and checks only the bounding box. The
// corners are sorted because a segment may run either way.
bool IsInsideLine(Vec2 start, Vec2 end, Vec2 point) {
    return engine::Rect{glm::min(start, end), glm::max(start, end)}.Contains(point);
}

/// y = slope * x + offset, through the ends of a segment that is not vertical.
struct Line {
    Line(Vec2 start, Vec2 end) : slope((end.y - start.y) / (end.x - start.x)), offset(start.y - start.x * slope) {}

    Vec2 At(float x) const { return {x, slope * x + offset}; }

    // Must stay declared before `offset`, whose initialiser reads it; members are initialised in
    // the order of declaration.
    float slope;
    float offset;
};

}  // namespace

void MathHandle::Init() { PanelReferenceResolution = PanelSpace(Screen::kDesignHeight); }

Vec3 MathHandle::Pos3D2Panel(Vec3 world) { return ToPanel(world, PanelSpace(Screen::kDesignWidth)); }
Vec3 MathHandle::Pos3D2PanelLandscape(Vec3 world) { return ToPanel(world, PanelSpace(Screen::kDesignHeight)); }
Vec3 MathHandle::Pos3D2PanelLandscapeWidth2248(Vec3 world) { return ToPanel(world, Screen::CanvasSize()); }

int MathHandle::Str2Int(std::string_view text) { return engine::ParseInt(text).value_or(0); }
float MathHandle::Str2Float(std::string_view text) { return engine::ParseFloat(text).value_or(0); }

// Numbers are not padded, and `String2DateTime` splits at the same '#', so the two have to change
// together.
std::string MathHandle::DateTime2String(const engine::DateTime& date) {
    return fmt::format("{}#{}#{}#{}#{}#{}", date.year, date.month, date.day, date.hour, date.minute, date.second);
}

engine::DateTime MathHandle::String2DateTime(std::string_view text) {
    if (text.empty()) {
        engine::Log("传入字段为空");
        return {};
    }
    const std::vector<std::string> parts = engine::Split(text, '#');
    if (parts.size() != kDateParts) {
        engine::Log("解析格式不对");
        return {};
    }
    // A part that does not parse becomes 0. A bad hour thus reads as midnight, while a month of 0
    // is left to the validity check.
    const auto part = [&](std::size_t index) { return Str2Int(parts[index]); };
    const engine::DateTime date{part(0), part(1), part(2), part(3), part(4), part(5)};
    return date.IsValid() ? date : engine::DateTime{};
}

// The z of the inputs is ignored. Parallel segments give zero even where they overlap, and a
// crossing at the origin looks the same as none.
Vec3 MathHandle::GetIntersectionXY(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) {
    // A vertical segment has no slope, and `Line` would divide by zero, so it only supplies the x
    // at which the other line is read.
    const bool isAVertical = aStart.x == aEnd.x;
    const bool isBVertical = bStart.x == bEnd.x;
    if (isAVertical && isBVertical) return {};

    Vec2 crossing;
    if (isAVertical) {
        crossing = Line(bStart, bEnd).At(aStart.x);
    } else if (isBVertical) {
        crossing = Line(aStart, aEnd).At(bStart.x);
    } else {
        // For (0,0)-(4,4) and (0,4)-(4,0) the slopes are 1 and -1 and the offsets 0 and 4, so x =
        // (0 - 4) / (-1 - 1) = 2 and the crossing is (2, 2).
        const Line a(aStart, aEnd);
        const Line b(bStart, bEnd);
        if (a.slope == b.slope) return {};
        // A level segment has no height to spare for rounding, so it gives the y.
        crossing = (a.slope == 0 ? a : b).At((a.offset - b.offset) / (b.slope - a.slope));
    }
    // The crossing belongs to the endless lines, so it must also lie within both segments.
    return IsInsideLine(aStart, aEnd, crossing) && IsInsideLine(bStart, bEnd, crossing) ? Vec3(crossing, 0) : Vec3();
}

Vec3 MathHandle::GetIntersectionXZ(Vec3 aStart, Vec3 aEnd, Vec3 bStart, Vec3 bEnd) {
    return SwitchYZ(GetIntersectionXY(SwitchYZ(aStart), SwitchYZ(aEnd), SwitchYZ(bStart), SwitchYZ(bEnd)));
}

Vec2 MathHandle::RotaFormCenterXY(float angle, Vec2 v) {
    const float cos = std::cos(glm::radians(angle));
    const float sin = std::sin(glm::radians(angle));
    return {v.x * cos - v.y * sin, v.y * cos + v.x * sin};
}

Vec3 MathHandle::RotaFormCenterXY(float angle, Vec3 v) { return {RotaFormCenterXY(angle, Vec2(v)), v.z}; }

// A positive angle turns x towards z: 90 degrees take (1, 0, 0) to (0, 0, 1).
Vec3 MathHandle::RotaFormCenterXZ(float angle, Vec3 v) { return SwitchYZ(RotaFormCenterXY(angle, SwitchYZ(v))); }

// Rodrigues' rotation formula. The angle is in radians, unlike in the methods above, and the axis
// may have a length other than 1.
Vec3 MathHandle::rtRoundLine(Vec3 axis, Vec3 point, float radians) {
    const Vec3 unit = engine::Normalized(axis);
    const float cos = std::cos(radians);
    return point * cos + glm::cross(unit, point) * std::sin(radians) + unit * glm::dot(unit, point) * (1 - cos);
}

// Counts the edges to the left of the point at its height; an odd number means inside. For (1, 1)
// in a square from (0, 0) to (2, 2) only the left edge counts.
bool MathHandle::IsInSidePloy(std::span<const Vec2> polygon, Vec2 point) {
    if (polygon.size() < 3) return false;

    bool isInside = false;
    // Starting from the last corner includes the edge that closes the polygon.
    Vec2 previous = polygon.back();
    for (const Vec2& corner : polygon) {
        // True only when the ends lie on different sides of the point's height. Level edges are
        // skipped, so the division below cannot be by zero, and a corner shared by a rising pair
        // of edges counts once.
        if ((point.y > corner.y) != (point.y > previous.y)) {
            const float edgeX = corner.x + (point.y - corner.y) / (previous.y - corner.y) * (previous.x - corner.x);
            if (point.x > edgeX) isInside = !isInside;
        }
        previous = corner;
    }
    return isInside;
}

}  // namespace proDrav
