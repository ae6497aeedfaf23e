/*
 * Holds the parsed character and prop tables to the rules of the game. A broken rule is reported
 * at the row concerned, or at the sheet when it is about the number of rows. In CheckCharacters()
 * the order matters: the row count and the ID pattern are settled first, and the comparisons
 * between rows and the tutorial lookup build on them.
 */
#include <algorithm>
#include <array>

#include "bake/tables/rules.h"
#include "battle/battle_enums.h"
#include "data/item_ids.h"

namespace bake::tables {
namespace {

using namespace proDrav;

constexpr int kMaxStat = 8;
/// What the player holds when the tutorial asks for a role to be unlocked.
constexpr int kTutorialRole = 1030;
constexpr int kTutorialFragments = 3;
constexpr int kTutorialGold = 20;

/// The start-up log reads the sixth row.
constexpr std::size_t kMinPropRows = 6;

std::array<int, 6> Stats(const CharacterProperty& row) {
    return {row.OriginBomb, row.OriginForce, row.OriginSpeed, row.MaxBomb, row.MaxForce, row.MaxSpeed};
}

bool IsValidStat(int origin, int max) { return 1 <= origin && origin <= max && max <= kMaxStat; }

bool Improves(const CharacterProperty& row, const CharacterProperty& below) {
    // Compares the six stats pair by pair. From 1,1,1,4,4,4 a step to 1,2,1,4,4,4 passes;
    // 2,1,1,4,4,3 fails because the last stat drops, and an unchanged row fails the first test.
    return Stats(row) != Stats(below) && std::ranges::equal(Stats(row), Stats(below), std::ranges::greater_equal{});
}

}  // namespace

void CheckCharacters(const Sheet<CharacterProperty>& characters) {
    const auto& rows = characters.rows;
    characters.at.Require(std::ssize(rows) == int{kRoleCount * kRoleLevels}, "six roles of six levels need 36 rows");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        const int position = static_cast<int>(index);
        // Row 8, for example, must be level 2 of the second role, with ID 1008.
        row.at.Require(row.ID == RoleIdOf(0) + position && row.Level == position % kRoleLevels,
                       "rows run role by role and level by level, with IDs from 1000");
        row.at.Require(IsValidStat(row.OriginBomb, row.MaxBomb) && IsValidStat(row.OriginForce, row.MaxForce) &&
                           IsValidStat(row.OriginSpeed, row.MaxSpeed),
                       "a stat needs 1 <= Origin <= Max <= 8");
        row.at.Require(row.Debris > 0 && row.Gold >= 0, "Debris must be above 0, and Gold not below");
        // Level 0 is let through first, so the row before is neither read at index 0 nor taken
        // from another role.
        row.at.Require(row.Level == 0 || Improves(row, rows[index - 1]), "a level must raise a stat and lower none");
        // Starts at this level of the first role and moves on one role at a time: row 14 is
        // compared with rows 2 and 8.
        for (std::size_t other = index % kRoleLevels; other < index; other += kRoleLevels) {
            row.at.Require(Stats(row) != Stats(rows[other]), "another role has the same stats at this level");
        }
    }
    // Needs no null check, as the loop has established the IDs 1000 to 1035.
    const auto& tutorial = *characters.Find(kTutorialRole);
    tutorial.at.Require(tutorial.Debris <= kTutorialFragments && tutorial.Gold <= kTutorialGold,
                        "the tutorial unlocks this role with 3 fragments and 20 gold");
}

void CheckProps(const Sheet<PropsGenerateTableDefine>& props) {
    props.at.Require(props.rows.size() >= kMinPropRows, "the table needs at least six rows");
    for (const auto& row : props.rows) {
        const auto kind = engine::EnumName(static_cast<ScreenPropsType>(row.RealIndex));
        row.at.Require(!kind.empty(), "there is no such kind of prop");
        row.at.Require(std::min({row.Box, row.Ramdon, row.Killsed}) >= 0, "a weight is negative");
        // The line above has ruled out negative weights, so a maximum of 0 means that all three
        // are 0.
        row.at.Require(!kind.starts_with("SandClock") || std::max({row.Box, row.Ramdon, row.Killsed}) == 0,
                       "a sand clock does nothing, so it takes no weight");
    }
}

}  // namespace bake::tables
