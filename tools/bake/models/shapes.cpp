/*
 * Chooses a shape by the field that is present, checks its numbers and hands them to the geometry
 * functions. Solids and decals share the closed outlines: a decal fills one, and a part inflates
 * it into a pillow. When several shape fields are given, the first one tested wins. Bad input
 * fails here, at the node that holds it, so the geometry code can rely on its preconditions.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace bake::models {
namespace {

template <typename Vector>
Vector Extent(const SourceNode& source, Vector extent) {
    // Callers with rounded corners pass the size less the rounding and add it back afterwards, so
    // the size must exceed the rounding on each axis. A box of 3, 2, 2 with rounding 1 is tested
    // as 2, 1, 1; with rounding 2 it fails.
    if (glm::any(glm::lessThanEqual(extent, Vector(0)))) source.Fail("sizes must be above 0");
    return extent;
}

Outline ReadPoints(const SourceNode& source, std::size_t fewest) {
    Outline points;
    for (const SourceNode& point : source.Items()) points.push_back(point.Pair());
    Outline distinct = points;
    // Neighbouring repeats count once towards the minimum but stay in the result: A, A, B counts
    // as two points and returns three.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() < fewest) source.Fail("expected at least " + std::to_string(fewest) + " points");
    return points;
}

Outline ReadProfile(const SourceNode& source) {
    Outline profile = ReadPoints(source, 3);
    // The sweep closes both ends with a single point on the axis, so a profile that ended
    // elsewhere would lose its radius there.
    if (profile.front().x != 0 || profile.back().x != 0) source.Fail("a profile starts and ends at radius 0");
    return profile;
}

std::vector<glm::vec3> ReadPath(const SourceNode& source) {
    std::vector<glm::vec3> path;
    for (const SourceNode& point : source.Items()) path.push_back(point.Triple());
    // Two equal neighbours would leave the limb without a direction to start or end in.
    if (path.size() < 2 || path.size() > 3 || std::ranges::adjacent_find(path) != path.end()) {
        source.Fail("expected two or three different points");
    }
    return path;
}

/// The closed outlines, which serve both as decals and as pillows. Empty when `source` names none.
Outline ReadOutline(const SourceNode& source, float tolerance) {
    if (const SourceNode oval = source["oval"]) return Oval(Extent(oval, oval.Pair()), tolerance);
    if (const SourceNode star = source["star"]) return Star(star.Positive());
    if (const SourceNode blob = source["blob"]) return Spline(ReadPoints(blob, 3), true, tolerance);
    if (const SourceNode polygon = source["polygon"]) return ReadPoints(polygon, 3);
    if (const SourceNode rect = source["rect"]) {
        const float round = source["round"].Or(0.0f);
        // A quarter of the steps of a full circle goes to each corner.
        return RoundedRectangle(Extent(rect, rect.Pair() - round) + round, round, CircleSteps(round, tolerance) / 4);
    }
    return {};
}

}  // namespace

Surface ReadSolid(const SourceNode& part, float tolerance) {
    if (const SourceNode radii = part["ellipsoid"]) {
        return Ellipsoid(Extent(radii, radii.Triple()), part["taper"].Or(0.0f), tolerance);
    }
    if (const SourceNode half = part["box"]) {
        // Unlike a `rect`, whose rounding defaults to 0, a box must have a positive one.
        const float round = part["round"].Positive();
        return RoundedBox(Extent(half, half.Triple() - round) + round, round, tolerance);
    }
    if (const SourceNode path = part["capsule"]) {
        // A capsule is a cone with the same radius at both ends.
        return Limb(ReadPath(path), glm::vec2(part["radius"].Positive()), tolerance);
    }
    if (const SourceNode path = part["cone"])
        return Limb(ReadPath(path), Extent(path, part["radius"].Pair()), tolerance);
    if (const SourceNode torus = part["torus"]) {
        const glm::vec2 radii = Extent(torus, torus.Pair());
        return Torus(radii.x, radii.y, tolerance);
    }
    if (const SourceNode profile = part["lathe"]) return Lathe(ReadProfile(profile), tolerance);
    // No solid of its own was named, so the part must be an outline, and it then needs a
    // `thickness`.
    const Outline outline = ReadOutline(part, tolerance);
    if (outline.empty()) part.Fail("the part has no shape");
    return Pillow(outline, part["thickness"].Positive(), tolerance);
}

Patches ReadPatches(const SourceNode& decal, float tolerance) {
    if (const SourceNode line = decal["line"]) {
        // A line is an open curve, so two points are enough, where a closed outline needs three.
        return Stroke(Spline(ReadPoints(line, 2), false, tolerance), decal["width"].Positive(), tolerance);
    }
    const Outline outline = ReadOutline(decal, tolerance);
    if (outline.empty()) decal.Fail("the decal has no shape");
    return Fill(outline);
}

}  // namespace bake::models
