#pragma once

#include "battle/node_pos.h"

namespace proDrav {

class CharacterBase;

/// A cell that a blast has reached, and whose bomb it was; null for a bomb without an owner.
struct ExplodeNodePos {
    NodePos pos;
    Ref<CharacterBase> character;

    bool operator==(const ExplodeNodePos&) const = default;
};

}  // namespace proDrav
