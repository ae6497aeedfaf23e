/*
 * Unpacks the Box row's content once, at construction; without that row the reward map stays
 * empty.
 */
#include "systems/game_config_system.h"

#include "data/bin_data_reader.h"
#include "data/item_ids.h"

namespace proDrav {

GameConfigSystem::GameConfigSystem() {
    if (const auto* box = Tables().GetPatternGame(ToId(GameOtherType::Box))) m_dicBox = PackedItems(box->Content);
}

}  // namespace proDrav
