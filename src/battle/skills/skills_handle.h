#pragma once

#include <vector>

#include "battle/phase_handle.h"
#include "battle/skills/skills_node_handle.h"

namespace proDrav {

/// Keeps the skills of every character in the match. `MainManager` owns it.
class SkillsHandle final : public PhaseHandle {
public:
    Ref<SkillsNodeHandle> CreateSkills(CharacterBase& character);
    /// Null for a character that has none.
    Ref<SkillsNodeHandle> GetSkillsHandle(const CharacterBase& character) const;
    void RemoveAtAll();

private:
    void OnGameStep(GameStep from, GameStep to) override;

    std::vector<std::unique_ptr<SkillsNodeHandle>> m_listSkills;
};

}  // namespace proDrav
