/*
 * Moves the player along the ranked ladder after a match. The team scores go to the settlement
 * first; AddScore then reads the result from there, turns it into points, changes the shared total
 * and tries to promote the played mode. The total and the sections live in the stored progress,
 * while the table gives rates, fees and thresholds.
 */
#include "systems/section_system.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/data_manager.h"
#include "data/packed_text.h"
#include "framework/tools_manager.h"
#include "systems/settlement_system.h"
#include "systems/task_system.h"

namespace proDrav {
namespace {

constexpr int kFirstSection = ToId(GameConfigType::Section);
constexpr std::array kPatterns{GamePattern::Standard, GamePattern::TeamSports, GamePattern::Classical,
                               GamePattern::Personal};

}  // namespace

// Both arguments are kept as references, so the table and the settlement must outlive this object.
SectionSystem::SectionSystem(const std::vector<PatternSectionListDefine>& rows, SettlementSystem& settlement)
    : m_sectionListDefines(rows), m_settlementSystem(settlement) {}

const PatternSectionListDefine* SectionSystem::Find(int sectionId) const {
    const auto row = std::ranges::find(m_sectionListDefines, sectionId, &PatternSectionListDefine::ID);
    return row == m_sectionListDefines.end() ? nullptr : &*row;
}

int SectionSystem::GetSection(GamePattern gamePattern) const {
    // Assumes that section IDs run without gaps from the first: five rows allow kFirstSection to
    // kFirstSection + 4. For an empty table the inner max keeps the upper bound from falling below
    // the lower one, which std::clamp does not allow.
    const int top = kFirstSection + std::max(static_cast<int>(m_sectionListDefines.size()) - 1, 0);
    return std::clamp(Progress().GetSection(EnumToStr(gamePattern)), kFirstSection, top);
}

int SectionSystem::GetMaxSectionId() const {
    int best = kFirstSection;
    for (const auto& pattern : kPatterns) best = std::max(best, GetSection(pattern));
    return best;
}

int SectionSystem::GetCurScore() const { return Progress().GetSectionScroe(); }

SectionSystem::Range SectionSystem::GetCurSectionMaxExp(int sectionId) const {
    const auto* row = Find(sectionId);
    if (!row) return {0, 0};
    const auto [min, max] = PackedInts<2>(row->Score, '|');
    // An open-ended section has no upper bound to show, so the marker is replaced by the minimum
    // and never reaches the caller.
    return {min, max == PatternSectionListDefine::kOpenEnded ? min : max};
}

std::string_view SectionSystem::GetSectionName(int sectionId) const {
    const auto* row = Find(sectionId);
    return row ? std::string_view(row->Name) : std::string_view();
}

std::shared_ptr<engine::Texture> SectionSystem::GetIconTexture(int sectionId) const {
    return Tools().ResourcesLoadTexture("Panel/Section/s_" + std::to_string(sectionId));
}

std::shared_ptr<engine::Texture> SectionSystem::GetTitleTexture(int sectionId) const {
    return Tools().ResourcesLoadTexture("Panel/Section/t_" + std::to_string(sectionId));
}

void SectionSystem::SetScore(std::vector<int> scores) { m_settlementSystem.SetListScore(std::move(scores)); }

bool SectionSystem::IsWin(GamePattern gamePattern) {
    // The mode comes from the caller here, whereas AddScore uses the mode of the running match.
    const bool won = m_settlementSystem.IsWin(gamePattern);
    if (won) Data().GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskWinCount, 1);
    return won;
}

SectionSystem::Ranked SectionSystem::AddScore() {
    const MatchResult match = m_settlementSystem.GetResult();
    // Computed before any promotion, so the fee is that of the section in which the match was
    // played.
    const int points = PointsFor(match);
    Progress().ChangeSectionScore(points);
    // Has to follow the score change, because TryPromote compares the new total with the next
    // threshold.
    return {points, TryPromote(match.pattern)};
}

/// The first row holds every mode's rates; the row of the player's section holds the fee.
int SectionSystem::PointsFor(const MatchResult& match) const {
    // Throws std::out_of_range when the table is empty.
    const auto& rates = m_sectionListDefines.at(0);
    const auto mode = static_cast<std::size_t>(match.pattern);
    // The mode's enum value selects the part between bars, so the parts must stand in enum order.
    // Within the part, PayoutIndex picks one of up to three values.
    const int base = PackedInts<3>(PackedPart(rates.GroupNum, '|', mode), ',')[match.PayoutIndex()];
    const int perKill = PackedInt(PackedPart(rates.KillNum, '|', mode));
    const auto* section = Find(GetSection(match.pattern));
    // A base of 20, three kills at 2 each and a fee of 10 give 20 + 6 - 10 = 16 points.
    return base + match.player.kills * perKill - (section ? section->EntryNum : 0);
}

bool SectionSystem::TryPromote(GamePattern gamePattern) {
    const int next = GetSection(gamePattern) + 1;
    // The lookup comes first because an unknown section reports a minimum of 0, which would let
    // the top section be passed.
    if (!Find(next) || GetCurScore() < GetCurSectionMaxExp(next).min) return false;
    Progress().SetSection(EnumToStr(gamePattern), next);
    return true;
}

int SectionSystem::GetSectionCurUpExp(GamePattern gamePattern) const {
    return Progress().GetSectionCurUpExp(EnumToStr(gamePattern));
}

void SectionSystem::SetSectionCurUpExp(GamePattern gamePattern, int score) {
    Progress().SetSectionCurUpExp(EnumToStr(gamePattern), score);
}

void SectionSystem::Reset() {
    // Section and bar are stored per mode, while the total is shared and is set once after the
    // loop.
    for (const auto& pattern : kPatterns) {
        Progress().SetSection(EnumToStr(pattern), kFirstSection);
        SetSectionCurUpExp(pattern, 0);
    }
    Progress().SetSectionScore(-1);
}

}  // namespace proDrav
