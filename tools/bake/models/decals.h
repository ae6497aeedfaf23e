#pragma once

#include <vector>

#include "bake/models/solids.h"

/// Flat shapes painted on a surface. They are real triangles, cut along the surface's own, so they neither float nor
/// sink in and their edges stay crisp at any size.
namespace bake::models {

/// Convex outlines that together cover a shape.
using Patches = std::vector<Outline>;

/// All of `outline` must be in sight of its centre.
Patches Fill(const Outline& outline);
/// A round-ended line.
Patches Stroke(const Outline& path, float width, float tolerance);

/// The pieces of `host` that face +z and lie under `patches` when seen from there.
Surface Project(const Patches& patches, const Surface& host);

}  // namespace bake::models
