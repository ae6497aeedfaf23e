#pragma once

#include "data/item_ids.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

class SkillsNodeHandle;

/// One of the HUD's three skill buttons. It is covered while its skill cools down and when its item has run out.
class SkillButton final : public BindPrefab {
public:
    /// Without `skills` the button does nothing.
    void SetSkill(RolePropsType item, const Ref<SkillsNodeHandle>& skills);
    void Fire();

private:
    void Init() override;
    void ShowCoolDown(float secondsLeft, float fullSeconds);
    void Cover(bool isCovered);
    bool IsUsedUp() const;

    RolePropsType m_item{};
    Ref<SkillsNodeHandle> m_skills;
    ObjectRef m_objBlack;
    Ref<Image> m_imgProgress;
    Ref<Text> m_txtTime;
};

}  // namespace proDrav
