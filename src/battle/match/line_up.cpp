/*
 * Makes up the participants of a match as plain data, before there are characters. The player
 * comes first, since the computer players' teams and grades follow from the player's. Their cells
 * are not chosen here.
 */
#include "battle/match/line_up.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/tools_manager.h"
#include "systems/section_system.h"

namespace proDrav {
namespace {

constexpr float kOneGradeUpPercent = 30;
constexpr float kOneGradeDownPercent = 30;

std::shared_ptr<engine::Texture> HeadIconOf(int roleIndex) {
    // Roles count from 0 and icons from 1, so role 0 has `Icon1`.
    return Tools().ResourcesLoadTexture(fmt::format("Panel/TestHeadIcon/Icon{}", roleIndex + 1));
}

/// A grade near the player's.
Grades GetGrades(Grades playerGrade) {
    const float roll = engine::Random::Percent();
    // A roll of 10 gives one grade up, 45 one down, and 75 the player's own.
    const int step = roll < kOneGradeUpPercent ? 1 : roll < kOneGradeUpPercent + kOneGradeDownPercent ? -1 : 0;
    // At the ends of the scale a step outwards changes nothing: one down from `Bronze` stays
    // `Bronze`.
    return std::clamp(static_cast<Grades>(ToId(playerGrade) + step), Grades::Bronze, Grades::GreatMaster);
}

CharacterInfo DrawPlayer(GamePattern pattern) {
    const int section = Data().GetSystem<SectionSystem>().GetSection(pattern);
    // `Draw` finds the other side as 1 - `Team`, so this must be 0 or 1.
    return {.Team = pattern == GamePattern::Personal ? 0 : engine::Random::Range(0, 2),
            .NickName = "主角",
            .HeadIcon = HeadIconOf(Progress().GetCharacterIndex()),
            .TheGrades = static_cast<Grades>(section - ToId(GameConfigType::Section)),
            .isPlayer = true};
}

}  // namespace

LineUp LineUp::Draw(GamePattern pattern, int people) {
    LineUp lineUp{.player = DrawPlayer(pattern)};
    const CharacterInfo& player = lineUp.player;
    for (int index = 1; index < people; ++index) {
        // The player is index 0 and counts in the first half: of 6 people, 1 and 2 join the player
        // and 3 to 5 oppose them.
        const int side = index < people / 2 ? player.Team : 1 - player.Team;
        const int role = engine::Random::Range(0, kRoleCount);
        lineUp.computers.push_back({.Index = index,
                                    .Team = pattern == GamePattern::Personal ? index : side,
                                    .type = static_cast<CharacterType>(role),
                                    .NickName = fmt::format("玩家{}", index + 1),
                                    .HeadIcon = HeadIconOf(role),
                                    .TheGrades = GetGrades(player.TheGrades)});
    }
    return lineUp;
}

}  // namespace proDrav
