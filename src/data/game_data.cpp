/*
 * Turns a role index into a row of the character table, by way of the role's id and a level. The
 * player's own rows take that level from the stored role record through Progress(), while level 0
 * rows need no progress at all.
 */
#include "data/game_data.h"

#include <algorithm>

#include "data/bin_data_reader.h"
#include "data/data_manager.h"
#include "engine/core/log.h"

namespace proDrav {
namespace {

bool IsRoleIndex(int index) { return index >= 0 && index < kRoleCount; }

}  // namespace

GameData::GameData() : m_listProperty(Tables().GetCharacterPropertyDataList()) {}

const CharacterProperty* GameData::GetCharacterData(int index) const {
    if (!IsRoleIndex(index)) {
        engine::Log("__GetCharacterData : index is out Range of Array");
        return nullptr;
    }
    const int roleId = RoleIdOf(index);
    return &GetRoleData(roleId, Progress().GetRoleAttribute(roleId).CurLevel);
}

const CharacterProperty* GameData::GetCharacterLevel0Data(int index) const {
    if (!IsRoleIndex(index)) {
        engine::Log("__GetCharacterLevel0Data : index is out Range of Array");
        return nullptr;
    }
    return &GetRoleData(RoleIdOf(index), 0);
}

// Role ids are six apart, one row per level: id 1012 at level 3 gives 12 + 3, row 15. A negative
// position, which an empty table also gives, turns huge in the cast and makes at() throw.
const CharacterProperty& GameData::GetRoleData(int roleId, int level) const {
    const int last = static_cast<int>(m_listProperty.size()) - 1;
    return m_listProperty.at(static_cast<std::size_t>(std::min(roleId - RoleIdOf(0) + level, last)));
}

}  // namespace proDrav
