#include "support/random_player.h"

#include "battle/characters/character_base.h"
#include "battle/skills/skills_node_handle.h"
#include "framework/main_manager.h"

namespace support {

using namespace proDrav;

void RandomPlayer::Play() {
    const Ref<CharacterBase> player = Main().GetPlayerCharacter();
    if (!player || Main().GetGameStep() != GameStep::StartBattleGame) return;

    // Few enough directions that the exact axes and a lifted finger come up often.
    const auto tilt = [this] { return static_cast<float>(m_random() % 5) - 2; };
    if (OnceIn(30)) Main().PlayerMove({tilt(), 0, tilt()});
    if (OnceIn(120)) Main().PlayerPlaceBomb();
    for (const RolePropsType skill : {RolePropsType::SelfHelpNeedle, RolePropsType::Shield, RolePropsType::FlyArrow}) {
        if (OnceIn(600)) player->skills->DisplaySkills(skill);
    }
}

}  // namespace support
