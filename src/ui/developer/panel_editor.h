#pragma once

#include <span>

#include "battle/map/map_layout.h"
#include "engine/render/texture.h"
#include "ui/framework/base_panel.h"

namespace proDrav {

class EditorItem;

/// The developers' map editor: paints a grid from a palette of cell types, turns it into a map string and back, and
/// starts a test match on it.
class PanelEditor final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelEditor";

    /// Logs the number of the pair that each position of the list belongs to.
    static void LogPairNumbers(std::span<const int> list);

private:
    void OnInit() override;
    void AddEvent() override;
    void RemoveAtAll() override { ClearGrid(); }

    void OnSizeChosen(int index);
    void OnRead();
    void OnPlay();
    /// Shows the grid's map string and returns it.
    std::string Write();

    void Select(MapNodeType type);
    bool CanShow(const MapLayout& layout) const;
    void BuildGrid(const MapLayout& layout);
    void ClearGrid();
    const engine::TexturePtr& PictureOf(MapNodeType type) const { return m_Texs[static_cast<std::size_t>(type)]; }

    /// The palette; a child's position is its cell type.
    ObjectRef m_tranBtnGroup;
    std::vector<engine::TexturePtr> m_Texs;
    MapNodeType m_curType = MapNodeType::Not;

    /// In the map string's order.
    std::vector<Ref<EditorItem>> m_list;
    int m_intCurWidth = 0;
    int m_intCurHeight = 0;
};

}  // namespace proDrav
