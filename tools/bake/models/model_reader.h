#pragma once

#include "bake/models/piece_loader.h"
#include "engine/render/model.h"

namespace bake::models {

/// Builds the model that `source` and the pieces it uses describe; docs/content.md has the format.
engine::Model ReadModel(const SourceNode& source, const PieceLoader& loadPiece);

}  // namespace bake::models
