#pragma once

#include "data/tables/records.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

/// A card of the tools list: a tool's picture and name.
class NodePropsItem final : public BindPrefab {
public:
    void SetItem(const PatternPropsDefine& tool);
    int ItemId() const { return m_itemId; }

private:
    void Init() override {}

    int m_itemId = 0;
};

}  // namespace proDrav
