#pragma once

#include <memory>

#include "data/item_ids.h"
#include "data/packed_text.h"

namespace engine {
class Texture;
}

/// Giving, counting, paying with and picturing items, whatever their kind. Every reward of the game is granted here.
namespace proDrav {

/// Gold and diamonds reach the balances, fragments the role's record, a skin the owned skins, the rest its count.
void GrantReward(int itemId, int count);
void GrantRewards(const ItemMap& items);

/// How many of an item the player has; 0 or 1 for a skin.
int OwnedCount(int itemId);

/// Takes a price in gold, diamonds or tickets, or nothing when the player has too little. Other kinds cost nothing.
[[nodiscard]] bool TryPay(MoneyType currency, int price);
/// Gives back what TryPay took.
void Refund(MoneyType currency, int price);

/// Null for an id that has no picture.
std::shared_ptr<engine::Texture> LoadItemIcon(int itemId);

}  // namespace proDrav
