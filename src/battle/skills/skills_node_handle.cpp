/*
 * Fires a character's skills, charges for them and runs their cool-downs. `DisplaySkills` checks
 * that a skill is ready and paid for, `Fire` checks the character's state and acts, and `Updata`
 * counts the cool-down in each frame. An arrow takes a longer way: `ThrowArrow` fixes its course,
 * `MakeArrow` creates it after the wind-up and `EndArrow` removes it on a hit or when the set is
 * cleared.
 */
#include "battle/skills/skills_node_handle.h"

#include <algorithm>
#include <cmath>

#include "battle/characters/character_base.h"
#include "battle/skills/an_arrow_mono.h"
#include "data/data_manager.h"
#include "engine/core/frame_time.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

/// From the start of the throw to the moment at which the arrow leaves the hand.
constexpr float kWindUpSeconds = 0.3f;
constexpr float kArrowHeight = 0.5f;

struct Aim {
    NodePos side;
    float yaw = 0;
};

/// The side that a character faces most. An exact diagonal aims down.
Aim AimOf(float facing) {
    const float angle = std::fmod(facing, 360.0f);
    for (const Aim aim : {Aim{kLeft, 90}, Aim{kUp, 180}, Aim{kRight, 270}}) {
        // Facing 100 is 10 away from 90 and gives left. 350 is within 45 of none of the three and
        // falls through to down, so the wrap at 360 needs no case of its own.
        if (std::abs(angle - aim.yaw) < 45) return aim;
    }
    return {kDown, 0};
}

}  // namespace

SkillsNodeHandle::SkillsNodeHandle(CharacterBase& owner)
    : character(owner),
      m_list{{{RolePropsType::FlyArrow, CommonHandle::AnArrowCDTime},
              {RolePropsType::SelfHelpNeedle, CommonHandle::SaveOneselfCDTime},
              {RolePropsType::Shield, CommonHandle::ShieldCDTime}}} {
    Main().RegisterUpdate(Bind(&SkillsNodeHandle::Updata));
}

// Clearing `character` turns off later uses and an arrow that is still in its wind-up.
void SkillsNodeHandle::RemoveAtAll() {
    EndArrow();
    character = nullptr;
    Main().UnregisterUpdate(Bind(&SkillsNodeHandle::Updata));
}

// Null for a type that is not one of the three skills; callers have to check.
SkillsNode* SkillsNodeHandle::Find(RolePropsType type) {
    const auto found = std::ranges::find(m_list, type, &SkillsNode::type);
    return found != m_list.end() ? &*found : nullptr;
}

void SkillsNodeHandle::RegisterCDAction(RolePropsType type, Callback<float, float> action) {
    if (SkillsNode* skill = Find(type)) skill->CDTimeAction = std::move(action);
}

void SkillsNodeHandle::Updata() {
    for (SkillsNode& skill : m_list) {
        if (skill.CDTime <= 0) continue;
        skill.CDTime -= engine::Time::Delta();
        skill.CDTimeAction(skill.CDTime, skill.CDFullTime);
        // The action has heard the raw value by now: with 0.01 left and a frame of 0.02 it gets
        // -0.01, while the stored time becomes 0 and the skill is ready.
        skill.CDTime = std::max(skill.CDTime, 0.0f);
    }
}

bool SkillsNodeHandle::DisplaySkills(RolePropsType type) {
    SkillsNode* skill = Find(type);
    // `Fire` stands last because it acts at once. A skill that is cooling down, out of stock or
    // refused by the character's state costs neither an item nor a cool-down.
    if (!character || !skill || skill->CDTime > 0 || Progress().GetPropCount(type) <= 0 || !Fire(type)) return false;
    skill->CDTime = skill->CDFullTime;
    Progress().AddPropCount(type, -1);
    return true;
}

bool SkillsNodeHandle::Fire(RolePropsType type) {
    if (type == RolePropsType::SelfHelpNeedle && character->State == CharacterAnim::Trapped) {
        character->SaveOneself();
    } else if (type == RolePropsType::Shield && character->IsInPlay()) {
        // The needle works only while trapped, shield and arrow only in play. A second arrow has
        // to wait until the first has ended.
        character->Shield();
    } else if (type == RolePropsType::FlyArrow && character->IsInPlay() && !arrowMono) {
        ThrowArrow();
    } else {
        return false;
    }
    return true;
}

void SkillsNodeHandle::ThrowArrow() {
    const Aim aim = AimOf(character->PlayerAngleY);
    // Place and direction are fixed at the start of the throw, so moving or turning during the
    // wind-up does not change them. From cell (3, 4) facing left, the arrow starts at (2, 0.5, 4).
    const Vec3 start = (character->GetNodePos() + aim.side).ToWorld(kArrowHeight);
    character->ArrowHandle();
    Tools().DelayCall(kWindUpSeconds, Bind([this, start, aim] { MakeArrow(start, aim.yaw); }));
}

void SkillsNodeHandle::MakeArrow(Vec3 position, float yaw) {
    // The set may have been cleared during the wind-up.
    if (!character) return;
    const ObjectRef arrow = Tools().ResourcesLoad("Map/Skills/AnArrow", position, engine::FromEuler({0, yaw, 0}));
    if (!arrow) return;
    arrowMono = arrow->Add<AnArrowMono>();
    arrowMono->SetHitCallBack(*character, Bind(&SkillsNodeHandle::EndArrow));
    if (character->IsPlayer) Tools().PlayAudio(Sound::Throw);
}

void SkillsNodeHandle::EndArrow() {
    // Taking the reference out first allows the next throw and makes a second call do nothing.
    const Ref<AnArrowMono> arrow = std::exchange(arrowMono, nullptr);
    if (!arrow) return;
    arrow->StopFlying();
    arrow->Object().Destroy();
}

}  // namespace proDrav
