/*
 * Computes each part of a match's reward from a packed text in the mode's table row and stores it
 * at once. The match reader supplies the counters and SetListScore the team scores, so the scores
 * must be set before any result is asked for. GetMoney, GetExp and GetBoxProgress each add to the
 * stored progress, and a second call for the same match pays again.
 */
#include "systems/settlement_system.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/data_manager.h"
#include "data/packed_text.h"
#include "data/saturating.h"

namespace proDrav {
namespace {

/// In Personal one more place fills the box as a win does than wins the match.
constexpr int kBoxWinningPlaces = 4;

/// Every list in a reward text has at most three values.
std::array<int, 3> Values(std::string_view text, std::size_t part) {
    return PackedInts<3>(PackedPart(text, '|', part), ',');
}

int DiamondsFor(const MatchResult& match, std::string_view text) {
    const auto& player = match.player;
    // Part 0 holds the payouts by result. Part 2 holds the Personal rate per kill, and part 1 the
    // rates of the other modes.
    const int base = Values(text, 0)[match.PayoutIndex()];
    if (match.pattern == GamePattern::Personal) return base + player.kills * Values(text, 2)[0];
    const auto unit = Values(text, 1);
    // Assists and rescues share one rate: a base of 10, three kills at 2, one assist and two
    // rescues at 1 give 10 + 6 + 3 = 19.
    return base + player.kills * unit[0] + (player.assists + player.rescues) * unit[1];
}

int ExperienceFor(const MatchResult& match, std::string_view text) {
    const auto& player = match.player;
    if (match.pattern == GamePattern::Personal) {
        // Personal pays experience for bounty points, not for kills as its diamonds do.
        return Values(text, 0)[match.PayoutIndex()] + player.bounty * Values(text, 2)[0];
    }
    // A lost match earns no bonus, only what its counters are worth.
    const int bonus = match.IsWin() ? Values(text, 0)[0] : 0;
    const auto unit = Values(text, 1);
    return bonus + player.kills * unit[0] + player.assists * unit[1] + player.rescues * unit[2];
}

int BoxPointsFor(const MatchResult& match, std::string_view text) {
    // Place index 3 therefore gets the winning box points although IsWin is false for it.
    const bool won = match.pattern == GamePattern::Personal ? match.Rank() < kBoxWinningPlaces : match.IsWin();
    return Values(text, 0)[won ? 0 : 1];
}

}  // namespace

SettlementSystem::SettlementSystem(const std::vector<PatternSettlement>& rows, MatchReader readMatch)
    : m_rows(rows), m_readMatch(std::move(readMatch)) {}

const PatternSettlement& SettlementSystem::RewardRow(GamePattern pattern) const {
    const auto row = std::ranges::find(m_rows, EnumToStr(pattern), &PatternSettlement::ID);
    // Callers look the row up before they store anything, so a missing mode leaves the progress
    // unchanged.
    if (row == m_rows.end()) throw std::out_of_range("PatternSettlementMsg has no row for this mode");
    return *row;
}

void SettlementSystem::SetListScore(std::vector<int> scores) { m_listScore = std::move(scores); }

MatchResult SettlementSystem::GetResult() const {
    MatchResult match = m_readMatch();
    // Replaces whatever team scores the reader gave. The list stays in force until the next
    // SetListScore.
    match.teamScores = m_listScore;
    return match;
}

MatchResult SettlementSystem::ResultAs(GamePattern pattern) const {
    MatchResult match = GetResult();
    // The caller's mode overrides the running one, so the win rules and the reward row always
    // belong to the same mode.
    match.pattern = pattern;
    return match;
}

bool SettlementSystem::IsWin(GamePattern pattern) const { return ResultAs(pattern).IsWin(); }

bool SettlementSystem::IsMvp() const { return GetResult().IsMvp(); }

int SettlementSystem::MyRandOfPersonalType() const { return GetResult().Rank(); }

SettlementSystem::Money SettlementSystem::GetMoney(GamePattern pattern) {
    const int diamonds = DiamondsFor(ResultAs(pattern), RewardRow(pattern).Diamond);
    // Gold follows from the diamonds alone: 19 diamonds bring 19 * 16 = 304 gold.
    const Money money{diamonds, diamonds * GoldScale};
    AddMoney(money.gold, money.diamonds);
    return money;
}

void SettlementSystem::AddMoney(int gold, int diamond) {
    Data().IncomeExpensesMoney(gold);
    Data().IncomeExpensesParameter1(diamond);
}

SettlementSystem::Experience SettlementSystem::GetExp(GamePattern pattern) {
    auto& progress = Progress();
    int exp = SaturatingAdd(progress.GetCurPlayExp(), ExperienceFor(ResultAs(pattern), RewardRow(pattern).Exp));
    if (exp >= MaxLevelUpExp) {
        // One match can raise several levels: 950 stored plus 1120 earned is 2070, which adds two
        // levels and leaves 70. The division must come before the remainder overwrites exp.
        progress.AddPlayLevel(exp / MaxLevelUpExp);
        exp %= MaxLevelUpExp;
    }
    progress.SetCurPlayExp(exp);
    return {exp, progress.GetPlayLevel()};
}

SettlementSystem::BoxBar SettlementSystem::GetBoxProgress(GamePattern pattern) {
    auto& progress = Progress();
    const int points =
        SaturatingAdd(progress.GetBoxProgress(), BoxPointsFor(ResultAs(pattern), RewardRow(pattern).Box));
    const bool opened = points >= BoxOpen;
    // Points beyond the threshold carry over: 95 + 20 = 115 opens the box and stores 15. At most
    // one box opens per call.
    const BoxBar bar{opened ? points - BoxOpen : points, opened};
    progress.SetBoxProgress(bar.points);
    return bar;
}

}  // namespace proDrav
