#pragma once

#include "bake/models/decals.h"
#include "bake/source_node.h"

/// Reads the shape of a part or of a decal, before it is placed and painted.
namespace bake::models {

Surface ReadSolid(const SourceNode& part, float tolerance);
Patches ReadPatches(const SourceNode& decal, float tolerance);

}  // namespace bake::models
