/*
 * Picks the look of scenery by the map's theme, which each component works out for itself when it
 * starts. The grid must be there by then, or the first theme is used.
 */
#include "battle/map/themed.h"

#include <algorithm>

#include "battle/map/map_grid.h"
#include "engine/render/card.h"
#include "engine/scene/fields.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

/// A map without blocks has the first theme.
std::size_t CurrentTheme() {
    const Ref<MapGrid> grid = Main().GetArrMapData();
    if (!grid) return 0;
    const auto block = std::ranges::find(grid->Nodes(), NodeGroupType::Solid, &MapNode::groupType);
    if (block == grid->Nodes().end()) return 0;
    // Looks come in runs of `kLooksPerTheme`, counted from `Solid1`. If a run had 3, the fifth
    // look would give 4 / 3 = 1, the second theme.
    return (static_cast<std::size_t>(block->type) - static_cast<std::size_t>(MapNodeType::Solid1)) / kLooksPerTheme;
}

}  // namespace

void ThemedCard::Describe(engine::Fields& fields) { fields("textures", m_textures); }

void ThemedCard::Start() {
    const Ref<engine::Card> card = Object().Get<engine::Card>();
    // A theme without a picture leaves the card as it is.
    if (const std::size_t theme = CurrentTheme(); card && theme < m_textures.size())
        card->SetTexture(m_textures[theme]);
}

void ThemedGroup::Start() {
    const std::vector<ObjectRef> looks = Object().Children();
    if (const std::size_t theme = CurrentTheme(); theme < looks.size()) looks[theme]->SetActive(true);
}

}  // namespace proDrav
