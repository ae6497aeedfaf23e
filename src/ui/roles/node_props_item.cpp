/*
 * Puts a tool's icon and name on the card and keeps its id, by which PanelCharacter finds the
 * table row again.
 */
#include "ui/roles/node_props_item.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "systems/rewards.h"

namespace proDrav {

void NodePropsItem::SetItem(const PatternPropsDefine& tool) {
    m_itemId = tool.ID;
    GetComponent<RawImage>("NodeFront/RawIcon")->SetTexture(LoadItemIcon(tool.ID));
    GetComponent<Text>("NodeFront/TxtName")->SetText(tool.Name);
}

}  // namespace proDrav
