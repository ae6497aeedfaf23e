#pragma once

#include <vector>

#include "ui/framework/base_panel_extend.h"

namespace proDrav {

class CharacterBase;

/// The first screen after a match: won or lost, and the way up the ranked ladder. Filling it applies the ranked result,
/// so it is filled once a match. Closing it opens `PanelSettlementMsg`.
class PanelSettlementSection final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelSettlementSection";

    /// `scores` are by team.
    void SetData(const Ref<CharacterBase>& character, std::vector<int> scores);
    void UpSection() {}

private:
    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    void ShowSection(int sectionId) const;
    void ShowPoints(int points) const;
    /// Counts up to the end of the old section, changes the badge, and counts on from there.
    void PlayPromotion(int oldSection, int oldScore, int oldProgress);

    BindUI* m_ui = nullptr;
    Ref<CharacterBase> m_character;
    std::vector<int> m_scores;
};

}  // namespace proDrav
