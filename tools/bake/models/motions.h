#pragma once

#include <vector>

#include "bake/models/rig.h"

namespace bake::models {

/// Reads `states` maps. A state that a later map names again gains that map's tracks, which is how a character adds
/// its own ears and tail to the motions that all share.
std::vector<engine::ModelState> ReadStates(const std::vector<SourceNode>& sources, const Rig& rig);

}  // namespace bake::models
