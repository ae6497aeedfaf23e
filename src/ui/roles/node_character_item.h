#pragma once

#include <optional>

#include "ui/framework/bind_prefab.h"
#include "ui/framework/bind_ui.h"

namespace proDrav {

/// A card of the role list: the role's head, and its level and fragments or a padlock.
class NodeCharacterItem final : public BindPrefab {
public:
    void SetRoleId(int roleId);
    void UpdateRole();

private:
    void Init() override;

    int m_roleID = 0;
    std::optional<BindUI> m_ui;
};

}  // namespace proDrav
