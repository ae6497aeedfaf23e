#pragma once

#include <vector>

#include "data/tables/records.h"

namespace proDrav {

/// Finds the row of the character table for a role and a level. DataManager owns it.
class GameData {
public:
    GameData();

    /// The role's row at the level that the player has raised it to; null for an index that is no role's.
    const CharacterProperty* GetCharacterData(int index) const;
    /// The row that computer players use; null for an index that is no role's.
    const CharacterProperty* GetCharacterLevel0Data(int index) const;
    /// A position past the end of the table gives its last row.
    const CharacterProperty& GetRoleData(int roleId, int level) const;

private:
    const std::vector<CharacterProperty>& m_listProperty;
};

}  // namespace proDrav
