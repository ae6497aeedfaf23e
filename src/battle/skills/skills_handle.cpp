/*
 * Creates, finds and clears the skill sets of the characters. Sets pile up while a match is
 * prepared and are dropped when the next one starts to load, on the step from Ready to LoadScreen.
 */
#include "battle/skills/skills_handle.h"

#include "battle/characters/character_base.h"

namespace proDrav {

Ref<SkillsNodeHandle> SkillsHandle::CreateSkills(CharacterBase& character) {
    // The list holds pointers, so the returned set stays where it is when the list grows.
    return m_listSkills.emplace_back(std::make_unique<SkillsNodeHandle>(character)).get();
}

Ref<SkillsNodeHandle> SkillsHandle::GetSkillsHandle(const CharacterBase& character) const {
    for (const auto& skills : m_listSkills) {
        if (skills->character.Get() == &character) return skills.get();
    }
    return nullptr;
}

void SkillsHandle::RemoveAtAll() {
    // The list is emptied before the first set is taken down, so a lookup in the meantime finds
    // none. Each set is then handed over to be dropped at the end of the frame.
    for (std::unique_ptr<SkillsNodeHandle>& skills : std::exchange(m_listSkills, {})) {
        skills->RemoveAtAll();
        engine::DropAtFrameEnd(std::move(skills));
    }
}

void SkillsHandle::OnGameStep(GameStep from, GameStep to) {
    if (from == GameStep::Ready && to == GameStep::LoadScreen) RemoveAtAll();
}

}  // namespace proDrav
