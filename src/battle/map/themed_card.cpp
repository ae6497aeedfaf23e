#include "battle/map/themed_card.h"

#include <algorithm>

#include "battle/map/map_grid.h"
#include "engine/render/card.h"
#include "engine/scene/fields.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

/// Blocks tell it, because they outlast the match. A map without any has the first theme.
std::size_t ThemeOf(MapGrid& grid) {
    const auto block = std::ranges::find(grid.Nodes(), NodeGroupType::Solid, &MapNode::groupType);
    if (block == grid.Nodes().end()) return 0;
    return (static_cast<std::size_t>(block->type) - static_cast<std::size_t>(MapNodeType::Solid1)) / kLooksPerTheme;
}

}  // namespace

void ThemedCard::Describe(engine::Fields& fields) { fields("textures", m_textures); }

void ThemedCard::Start() {
    const Ref<MapGrid> grid = Main().GetArrMapData();
    const Ref<engine::Card> card = Object().Get<engine::Card>();
    if (!grid || !card) return;
    if (const std::size_t theme = ThemeOf(*grid); theme < m_textures.size()) card->SetTexture(m_textures[theme]);
}

}  // namespace proDrav
