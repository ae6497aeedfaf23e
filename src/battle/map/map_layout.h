#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_enums.h"

namespace proDrav {

/// What a map string says: "type,type,...&width,height", row by row from the bottom left. It holds whatever was
/// written, so the size may not fit the types and a type may be none that exists.
struct MapLayout {
    /// Takes over the types of `text`, and its size when it gives one. An item that is no number counts as 0.
    void Read(std::string_view text);
    std::string ToString() const;

    /// True when there are cells, and exactly as many as the size calls for. A wrong count is logged.
    bool CheckCells() const;

    int width = 0;
    int height = 0;
    std::vector<MapNodeType> types;
};

}  // namespace proDrav
