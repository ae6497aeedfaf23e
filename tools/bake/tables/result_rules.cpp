/*
 * Checks what matches pay and how the sections divide up the score. The rewards are packed texts:
 * '|' separates the parts or modes, and ',' the amounts within one. CheckAmounts() only refuses
 * negative amounts, while CheckPayouts() also wants them to fall from the best result to the
 * worst; the other checks choose between the two for each part.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bake/tables/rules.h"
#include "data/item_ids.h"

namespace bake::tables {
namespace {

using namespace proDrav;

/// In the order of GamePattern, which is also the order of a section's packed texts.
constexpr std::array<std::string_view, 4> kModes{"Standard", "TeamSports", "Classical", "Personal"};
constexpr std::string_view kPersonal = kModes.back();
constexpr int kSectionCount = 6;

/// Checks `count` amounts, none of them negative.
std::vector<int> CheckAmounts(const SourceLine& at, std::string_view text, std::size_t count) {
    auto amounts = at.Ints(text, ',', count);
    // `count` must be at least 1, as an empty range has no minimum.
    at.Require(std::ranges::min(amounts) >= 0, "an amount is negative");
    return amounts;
}

/// Checks what the outcomes of a match pay, best outcome first.
void CheckPayouts(const SourceLine& at, std::string_view text, std::size_t outcomes) {
    const auto payouts = CheckAmounts(at, text, outcomes);
    // Looks for a neighbouring pair in which the first amount is not the larger. "30,20,10" has
    // none and passes; "30,30,10" fails on its first pair, so ties are refused too.
    at.Require(std::ranges::adjacent_find(payouts, std::ranges::less_equal{}) == payouts.end(),
               fmt::format("in \"{}\" a better result must pay more", text));
}

void CheckTeamRewards(const Row<PatternSettlement>& row) {
    // "20,10|5,5" passes: the first part must fall, the second may hold any two amounts from 0 up.
    const auto diamond = row.at.Parts(row.Diamond, '|', 2);
    CheckPayouts(row.at, diamond[0], 2);
    CheckAmounts(row.at, diamond[1], 2);
    const auto exp = row.at.Parts(row.Exp, '|', 2);
    // The first part of Exp is a single number, unlike that of Diamond.
    row.at.Require(row.at.Int(exp[0]) > 0, "a win must give experience");
    CheckAmounts(row.at, exp[1], 3);
}

void CheckPersonalRewards(const Row<PatternSettlement>& row) {
    for (const auto* text : {&row.Diamond, &row.Exp}) {
        // Here both texts have the same shape: three falling payouts come first and a single
        // amount last.
        const auto parts = row.at.Parts(*text, '|', 3);
        CheckPayouts(row.at, parts[0], 3);
        CheckAmounts(row.at, parts[2], 1);
    }
}

}  // namespace

void CheckSettlement(const Sheet<PatternSettlement>& settlement) {
    for (const auto& row : settlement.rows) {
        row.at.Require(std::ranges::count(kModes, row.ID) > 0, "there is no such mode");
        CheckPayouts(row.at, row.Box, 2);
        (row.ID == kPersonal ? CheckPersonalRewards : CheckTeamRewards)(row);
    }
    settlement.at.Require(settlement.rows.size() == kModes.size(), "every mode needs a row");
}

void CheckSections(const Sheet<PatternSectionListDefine>& sections) {
    // Comes first because front() and back() below need rows to exist.
    sections.at.Require(std::ssize(sections.rows) == kSectionCount, "there are six sections");
    int id = ToId(GameConfigType::Section);
    int reached = 0;
    for (const auto& row : sections.rows) {
        row.at.Require(row.ID == id++, "sections count up from 4000");
        const auto range = row.at.Ints(row.Score, '|', 2);
        // Each range starts where the one before ended, so 0|100 has to be followed by a range
        // such as 100|250, without gap or overlap.
        row.at.Require(range[0] == reached, fmt::format("the range must start at {}", reached));
        row.at.Require(
            &row == &sections.rows.back() ? range[1] == PatternSectionListDefine::kOpenEnded : range[1] > range[0],
            "a range ends above its start, and only the last one with -1");
        row.at.Require(row.EntryNum >= 0, "the entry fee is negative");
        reached = range[1];
    }
    const auto& first = sections.rows.front();
    // Both texts have one part for each mode, in the order of kModes, so the loop index picks the
    // mode and its part together. The last one, Personal, needs three falling payouts and the
    // others two.
    const auto bases = first.at.Parts(first.GroupNum, '|', kModes.size());
    const auto perKill = first.at.Parts(first.KillNum, '|', kModes.size());
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        CheckPayouts(first.at, bases[mode], kModes[mode] == kPersonal ? 3 : 2);
        CheckAmounts(first.at, perKill[mode], 1);
    }
}

}  // namespace bake::tables
