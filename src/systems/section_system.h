#pragma once

#include <memory>
#include <vector>

#include "data/tables/records.h"
#include "framework/game_enums.h"
#include "systems/base_system.h"

namespace engine {
class Texture;
}

namespace proDrav {

class SettlementSystem;
struct MatchResult;

/// The ranked ladder: one score total that all modes feed, and a section per mode that rises with it, one step a
/// match, and never falls. DataManager owns it.
class SectionSystem final : public BaseSystem {
public:
    struct Range {
        int min;
        int max;
    };
    struct Ranked {
        int points;  ///< What the match was worth; negative when it did not earn its entry fee.
        bool promoted;
    };

    static constexpr std::string_view kName = "SectionSystem";

    SectionSystem(const std::vector<PatternSectionListDefine>& rows, SettlementSystem& settlement);

    /// The mode's section: the nearest one of the table to what is stored.
    int GetSection(GamePattern gamePattern) const;
    /// The best section over all modes.
    int GetMaxSectionId() const;
    int GetCurScore() const;
    /// The top section, which has no end, gives its minimum twice.
    Range GetCurSectionMaxExp(int sectionId) const;
    /// Empty for an unknown section.
    std::string_view GetSectionName(int sectionId) const;
    std::shared_ptr<engine::Texture> GetIconTexture(int sectionId) const;
    std::shared_ptr<engine::Texture> GetTitleTexture(int sectionId) const;

    /// Hands the match's team scores to the settlement.
    void SetScore(std::vector<int> scores);
    /// Every call that finds a win also counts it for the tasks.
    bool IsWin(GamePattern gamePattern);
    /// Applies the finished match to the total and to the current mode's section.
    Ranked AddScore();

    /// The result screen's bar within the mode's section.
    int GetSectionCurUpExp(GamePattern gamePattern) const;
    void SetSectionCurUpExp(GamePattern gamePattern, int score);

    void Reset();

private:
    const PatternSectionListDefine* Find(int sectionId) const;
    int PointsFor(const MatchResult& match) const;
    bool TryPromote(GamePattern gamePattern);

    const std::vector<PatternSectionListDefine>& m_sectionListDefines;
    SettlementSystem& m_settlementSystem;
};

}  // namespace proDrav
