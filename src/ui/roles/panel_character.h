#pragma once

#include <map>
#include <vector>

#include "ui/framework/base_panel_extend.h"
#include "ui/framework/model_stand.h"

namespace proDrav {

class NodeBombItem;
class NodeCharacterItem;
class NodePropsItem;

/// The screen of roles, bomb skins and tools, a tab for each. Selecting a role or a skin that the player owns chooses
/// it for the next match; the others can only be looked at. The windows that open over it call back by named actions.
class PanelCharacter final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelCharacter";

    /// Unlocks the selected role and presents it, or says what is lacking.
    void OnRoleUnLock();

private:
    /// In the order of their buttons.
    enum class Tab { Roles, Bombs, Props };

    void Init() override;
    void AddEvent() override;
    void Destroy() override { m_propsItemList.clear(); }

    void RegisterActions();
    void OnTabClick(int key);
    static void OnBack();
    /// False without skin cards.
    bool EggBackUpdateBomb();

    // ---- Roles

    void InitRoleList();
    void OnRoleClick(int roleId);
    void GetProperty(int roleId);
    /// Pays for the role's next level, the first of which unlocks it. False, with a toast, when the player cannot.
    static bool RoleUp(int roleId);

    // ---- Bombs and tools

    void InitBombList();
    void OnBombClick(int position);
    void InitPropsList();
    void OnPropsClick(int position);

    ObjectRef m_characterGroup;
    ObjectRef m_bombGroup;
    ObjectRef m_propsGroup;

    int m_curRoleId = 0;
    std::map<int, Ref<NodeCharacterItem>> m_dicNodeCharacterItem;
    Selector* m_roleSelector = nullptr;
    BindUI* m_property = nullptr;
    ModelStand m_stand;

    std::vector<Ref<NodeBombItem>> m_bombItemList;
    Selector* m_bombSelector = nullptr;

    std::vector<Ref<NodePropsItem>> m_propsItemList;
    /// Null until the tools tab first opens.
    Selector* m_propsSelector = nullptr;

    /// Selections so far. The first of each is the screen's own, and makes no sound.
    int m_defNoVoiceIndex = 0;
    int m_defMenuNoVoiceIndex = 0;
};

}  // namespace proDrav
