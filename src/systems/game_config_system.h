#pragma once

#include "data/packed_text.h"
#include "systems/base_system.h"

namespace proDrav {

/// The contents of the treasure box that opens when the settlement's box bar fills. DataManager owns it.
class GameConfigSystem final : public BaseSystem {
public:
    static constexpr std::string_view kName = "GameConfigSystem";

    GameConfigSystem();

    const ItemMap& GetBoxReward() const { return m_dicBox; }

private:
    ItemMap m_dicBox;
};

}  // namespace proDrav
