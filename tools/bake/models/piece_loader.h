#pragma once

#include <functional>

#include "bake/source_node.h"

namespace bake::models {

/// Opens a shared piece by the name that a `use` gives.
using PieceLoader = std::function<SourceNode(const SourceNode& name)>;

}  // namespace bake::models
