/*
 * Lets a developer paint a map, read one from text and try it out. Swatches choose the current
 * type, a click gives it to a cell, and `Write` turns the cells into a map string for the output
 * field and the log. A chosen size or an accepted string goes through `BuildGrid`, which replaces
 * the whole grid. `OnPlay` hands the written string to the main manager and hides the panel.
 */
#include "ui/developer/panel_editor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "ui/developer/editor_item.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

using engine::InputField;

constexpr float startCurX = -200;
constexpr float startCurY = -400;
constexpr float jianjuX = 62;
constexpr float jianjuY = 62;

struct GridSize {
    int width, height;
};

/// The sizes that have a ground, in the drop-down's order.
constexpr GridSize kSizes[] = {{15, 9}, {15, 13}, {19, 11}};
constexpr int kLongestSide = 64;

/// The two fields sit in boxes that scroll them.
constexpr std::string_view kOutputField = "CodeOut/View/InputField";
constexpr std::string_view kInputField = "CodeIn/View/InputField2";

}  // namespace

void PanelEditor::LogPairNumbers(std::span<const int> list) {
    // Entries count in pairs: 0 and 1 log 1, 2 and 3 log 2.
    for (std::size_t i = 0; i < list.size(); ++i) engine::Log("索引:{}", i / 2 + 1);
}

void PanelEditor::OnInit() {
    m_tranBtnGroup = GetComponent("BtnGroup");
    for (const ObjectRef& swatch : m_tranBtnGroup->Children()) {
        // A swatch's place in the group is its type's value, so the children must stand in the
        // order of `MapNodeType`.
        const auto type = static_cast<MapNodeType>(m_Texs.size());
        m_Texs.push_back(swatch->Get<Image>()->GetTexture());
        swatch->Get<Button>()->onClick.Add(Bind([this, type] { Select(type); }));
    }
    Select(MapNodeType::Not);
}

void PanelEditor::AddEvent() {
    GetComponent<engine::Dropdown>("Dropdown")->onValueChanged.Add(Bind(&PanelEditor::OnSizeChosen));
    GetComponent<Button>("Button")->onClick.Add(Bind(&PanelEditor::Write));
    GetComponent<Button>("Button2")->onClick.Add(Bind(&PanelEditor::OnRead));
    GetComponent<Button>("Button3")->onClick.Add(Bind(&PanelEditor::OnPlay));
}

void PanelEditor::OnSizeChosen(int index) {
    engine::Log("Index:{}", index);
    if (index < 0 || index >= std::ssize(kSizes)) return;
    const auto [width, height] = kSizes[index];
    // The second size, 15 by 13, makes 195 cells of type `Not`.
    BuildGrid({width, height, std::vector(width * height, MapNodeType::Not)});
}

void PanelEditor::OnRead() {
    MapLayout layout{m_intCurWidth, m_intCurHeight};
    layout.Read(GetComponent<InputField>(kInputField)->GetText());
    // A refused or empty layout leaves the present grid standing.
    if (!layout.types.empty() && CanShow(layout)) BuildGrid(layout);
}

void PanelEditor::OnPlay() {
    Main().TestSetMapData(Write());
    UI().HidePanel<PanelEditor>();
}

std::string PanelEditor::Write() {
    MapLayout layout{m_intCurWidth, m_intCurHeight};
    // The cells were added row by row, so the types come out in the order that `BuildGrid` reads.
    for (const Ref<EditorItem>& item : m_list) layout.types.push_back(item->Type());
    std::string code = layout.ToString();
    engine::Log("{}", code);
    GetComponent<InputField>(kOutputField)->SetText(code);
    return code;
}

void PanelEditor::Select(MapNodeType type) {
    m_curType = type;
    GetComponent("SelectBox")->SetPosition(m_tranBtnGroup->Child(static_cast<int>(type))->Position());
}

bool PanelEditor::CanShow(const MapLayout& layout) const {
    const auto refuse = [](std::string_view reason) {
        engine::Log("The map string is refused: {}", reason);
        return false;
    };
    // Checked before the product below, which it keeps to at most 64 * 64 = 4096 cells.
    if (std::min(layout.width, layout.height) < 1 || std::max(layout.width, layout.height) > kLongestSide) {
        return refuse("its size makes no sense");
    }
    const int cells = layout.width * layout.height;
    // More values than cells will pass, and the surplus is neither checked nor shown.
    if (std::ssize(layout.types) < cells) return refuse("it has too few values");

    // The cast turns a negative value into a huge one, so that fails as well.
    const auto isKnown = [this](MapNodeType type) { return static_cast<std::size_t>(type) < m_Texs.size(); };
    return std::all_of(layout.types.begin(), layout.types.begin() + cells, isKnown) || refuse("a type is unknown");
}

void PanelEditor::BuildGrid(const MapLayout& layout) {
    ClearGrid();
    Select(MapNodeType::Not);
    m_intCurWidth = layout.width;
    m_intCurHeight = layout.height;

    for (int i = 0; i < layout.width * layout.height; ++i) {
        const int column = i % layout.width;
        const int row = i / layout.width;
        const auto item = BindPrefab::Creator<EditorItem>(Tools().ResourcesLoad("BtnMap/MapItem"), m_myGo, false);
        // At width 15, cell 32 is column 2 of row 2, at x = -200 + 124 = -76 and y = -400 + 124 =
        // -276.
        item->RTransform()->SetLocalPosition({startCurX + jianjuX * column, startCurY + jianjuY * row, 0});
        item->SetType(layout.types[i], PictureOf(layout.types[i]));
        item->SetClickAction(Bind([this, item] {
            // The current type is read at the click, not when the grid was built.
            item->SetType(m_curType, PictureOf(m_curType));
            item->OfferVariants();
        }));
        m_list.push_back(item);
    }
}

void PanelEditor::ClearGrid() {
    // The list is emptied first, so it does not hold cells that are being destroyed.
    for (const Ref<EditorItem>& item : std::exchange(m_list, {})) item->Destroy();
}

}  // namespace proDrav
