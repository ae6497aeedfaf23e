/*
 * Links a HUD button to a skill: `SetSkill` subscribes to its cool-down, `Fire` uses it and covers
 * the button, and the cool-down reports draw the time left until they lift the cover.
 */
#include "ui/battle/skill_button.h"

#include <fmt/core.h>

#include "battle/skills/skills_node_handle.h"
#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "systems/task_system.h"

namespace proDrav {

void SkillButton::Init() {
    m_objBlack = GetComponent("Black");
    m_imgProgress = GetComponent<Image>("Progress");
    m_txtTime = GetComponent<Text>("Time");
}

void SkillButton::SetSkill(RolePropsType item, const Ref<SkillsNodeHandle>& skills) {
    m_item = item;
    m_skills = skills;
    m_objBlack->SetActive(IsUsedUp());
    if (skills) skills->RegisterCDAction(item, Bind(&SkillButton::ShowCoolDown));
}

void SkillButton::Fire() {
    // A refused use is not counted for the daily task and leaves the button as it is.
    if (!m_skills || !m_skills->DisplaySkills(m_item)) return;
    Data().GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskToolUseCount, 1);
    Cover(true);
}

void SkillButton::ShowCoolDown(float secondsLeft, float fullSeconds) {
    // With 3 of 12 seconds left the fill is 0.25.
    m_imgProgress->SetFillAmount(secondsLeft / fullSeconds);
    if (secondsLeft > 0) {
        m_txtTime->SetText(fmt::format("{:.1f}", secondsLeft));
    } else {
        m_txtTime->SetText("");
        // The cover stays on if the item has run out.
        Cover(IsUsedUp());
    }
}

void SkillButton::Cover(bool isCovered) {
    m_objBlack->SetActive(isCovered);
    m_imgProgress->Object().SetActive(isCovered);
}

bool SkillButton::IsUsedUp() const { return Progress().GetPropCount(m_item) <= 0; }

}  // namespace proDrav
