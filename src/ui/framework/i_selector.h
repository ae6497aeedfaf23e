#pragma once

#include "ui/framework/bind_prefab.h"

namespace proDrav {

/// An item that a `Selector` or a `CheckSelector` can drive.
class ISelector : public BindPrefab {
public:
    virtual void SetKey(int key) = 0;
    virtual int GetKey() const = 0;
    /// What runs when the item is chosen.
    virtual void SetSelector(Callback<int> action) = 0;
    virtual void UpdateItemUI(int selectedKey) = 0;
    /// How the item tells its group that it was clicked.
    virtual void SetUpdateUI(Callback<int> updateGroup) = 0;
};

}  // namespace proDrav
