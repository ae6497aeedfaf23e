#pragma once

#include <array>

#include "data/item_ids.h"
#include "framework/engine_names.h"

namespace proDrav {

class AnArrowMono;
class CharacterBase;

/// One skill of one character, and its cool-down.
struct SkillsNode {
    RolePropsType type;
    float CDFullTime = 0;
    /// What is left of the cool-down; 0 when the skill is ready.
    float CDTime = 0;
    Callback<float, float> CDTimeAction;
};

/// A character's needle, shield and arrow. Each use costs one of the player's stored items. `SkillsHandle` owns it.
class SkillsNodeHandle final : public engine::Tracked {
public:
    explicit SkillsNodeHandle(CharacterBase& owner);

    /// True when the skill fired.
    bool DisplaySkills(RolePropsType type);
    /// `action` hears the seconds left and the full seconds in every frame of a cool-down, the last time 0 or less.
    void RegisterCDAction(RolePropsType type, Callback<float, float> action);
    void RemoveAtAll();

    Ref<CharacterBase> character;

private:
    SkillsNode* Find(RolePropsType type);
    void Updata();
    /// False when the character is in no state for it.
    bool Fire(RolePropsType type);
    void ThrowArrow();
    void MakeArrow(Vec3 position, float yaw);
    void EndArrow();

    std::array<SkillsNode, 3> m_list;
    Ref<AnArrowMono> arrowMono;
};

}  // namespace proDrav
