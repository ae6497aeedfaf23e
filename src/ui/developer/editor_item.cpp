/*
 * Holds one cell's type and picture, and shows the drop-down of variants when the type calls for
 * it. `OfferVariants` goes by the stored type, so `SetType` must come first.
 */
#include "ui/developer/editor_item.h"

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/raw_image.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

// The test is by order, so a type placed after this one in the enumeration offers variants as
// well.
constexpr MapNodeType kFirstTypeWithVariants = MapNodeType::Hollow3;

}  // namespace

void EditorItem::SetClickAction(Callback<> action) { AddBtnClick(RTransform()->Get<Button>(), std::move(action)); }

void EditorItem::SetType(MapNodeType newType, engine::TexturePtr picture) {
    type = newType;
    GetComponent<RawImage>("Image")->SetTexture(std::move(picture));
}

void EditorItem::OfferVariants() {
    const Ref<engine::Dropdown> drop = GetComponent<engine::Dropdown>("Dropdown");
    // A template without the drop-down is left as it is.
    if (!drop) return;

    const bool hasVariants = type >= kFirstTypeWithVariants;
    Tools().SwitchObj(drop->Object(), hasVariants);
    Tools().SwitchObj(GetComponent("TxtColor"), hasVariants);
    const Callback<int> dropAction = Bind(&EditorItem::LogVariant);
    hasVariants ? drop->onValueChanged.Add(dropAction) : drop->onValueChanged.Remove(dropAction);
}

void EditorItem::LogVariant(int index) const { engine::Log("类型:{}   索引:{}", engine::EnumName(type), index); }

}  // namespace proDrav
