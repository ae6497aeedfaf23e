/*
 * Applies a match's result to the ranked ladder and animates the change. SetData notes the old
 * standing, has the ladder add the score, stores the new progress and only then starts the counts,
 * in one run or, after a promotion, in two legs. The character and the scores are kept for
 * Destroy, which hands them to the next screen.
 */
#include "ui/settlement/panel_settlement_section.h"

#include <fmt/core.h>

#include "battle/characters/character_base.h"
#include "data/saturating.h"
#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/main_manager.h"
#include "systems/section_system.h"
#include "ui/daily/panel_tips.h"
#include "ui/popups/panel_unsaved.h"
#include "ui/settlement/counting.h"
#include "ui/settlement/panel_settlement_msg.h"

namespace proDrav {
namespace {

constexpr float kPointsSeconds = 1;

SectionSystem& Ladder() { return Data().GetSystem<SectionSystem>(); }

/// The points that fill a section's bar. The top section has no end, so one point fills it.
int SpanOf(int sectionId) {
    const auto [min, max] = Ladder().GetCurSectionMaxExp(sectionId);
    // A section from 100 to 200 spans 100. Where both ends are equal, the 1 keeps CountBar from
    // dividing by 0.
    return max == min ? 1 : max - min;
}

}  // namespace

void PanelSettlementSection::Init() { m_ui = &GetBUI(GetComponent("window"), false); }

void PanelSettlementSection::AddEvent() {
    AddJustCloseUI<PanelSettlementSection>(m_ui->Btn("BtnClose"));
    // The match is over, and what it paid is saved here.
    Main().RegisterUpdate(Bind([] { PanelUnsaved::ShowIfUnsaved(); }));
}

void PanelSettlementSection::Destroy() {
    // Done here and not in the button's handler, so closing the panel from other code leads on as
    // well. SetUIData pays the match's rewards, so this must run once.
    ShowUI<PanelSettlementMsg>(panelLevel::Normal)->SetUIData(m_character, m_scores);
    PanelTips::Show();
}

void PanelSettlementSection::SetData(const Ref<CharacterBase>& character, std::vector<int> scores) {
    m_character = character;
    m_scores = std::move(scores);
    Ladder().SetScore(m_scores);

    const GamePattern pattern = Main().GetGamePattern();
    const bool won = Ladder().IsWin(pattern);
    m_ui->Node("NodeWin")->SetActive(won);
    m_ui->Node("NodeLose")->SetActive(!won);

    // Section, score and progress are read before AddScore changes the standing, because the
    // animation starts from them.
    const int oldSection = Ladder().GetSection(pattern);
    const int oldScore = Ladder().GetCurScore();
    const int oldProgress = Ladder().GetSectionCurUpExp(pattern);
    const auto [points, promoted] = Ladder().AddScore();
    // A promotion carries the surplus over. With 80 of 100 and 30 points won, the new section
    // starts at 80 + (30 - 100) = 10; without a promotion the points are simply added.
    const int progress = SaturatingAdd(oldProgress, promoted ? points - SpanOf(oldSection) : points);
    // Must be stored before the animation starts, as the second leg of a promotion reads it back
    // from the ladder.
    Ladder().SetSectionCurUpExp(pattern, progress);

    ShowSection(oldSection);
    ShowPoints(points);
    if (promoted) return PlayPromotion(oldSection, oldScore, oldProgress);
    CountText(m_ui->Txt("TxtCur"), oldScore, Ladder().GetCurScore(), kCountSeconds);
    CountBar(m_ui->Img("ImgHorBar"), nullptr, SpanOf(oldSection), oldProgress, progress, kCountSeconds);
}

void PanelSettlementSection::ShowSection(int sectionId) const {
    m_ui->Txt("TxtMax")->SetText(fmt::format("/{}", Ladder().GetCurSectionMaxExp(sectionId).max));
    m_ui->Raw("RawSection")->SetTexture(Ladder().GetIconTexture(sectionId));
    m_ui->Raw("RawTitle")->SetTexture(Ladder().GetTitleTexture(sectionId));
}

void PanelSettlementSection::ShowPoints(int points) const {
    // The falling arrow's plate lies over the rising one's.
    m_ui->Img("ImgWinArr")->Object().SetActive(true);
    // With 0 points the rising arrow stays uncovered.
    m_ui->Img("ImgLoseArr")->Object().SetActive(points < 0);
    if (points > 0) {
        CountText(m_ui->Txt("TxtAdd"), 0, points, kPointsSeconds, nullptr, "+");
    } else {
        // A loss brings its own minus sign. Zero and losses appear at once, without counting.
        m_ui->Txt("TxtAdd")->SetNumber(points);
    }
}

void PanelSettlementSection::PlayPromotion(int oldSection, int oldScore, int oldProgress) {
    // The score at which the old section ends: the first leg stops there and the second goes on
    // from it. A rise from 180 to 210 across a border of 200 counts 180 to 200, then 200 to 210.
    const int border = Ladder().GetCurSectionMaxExp(oldSection).max;
    const auto secondLeg = [this, border] {
        const GamePattern pattern = Main().GetGamePattern();
        // The ladder already holds the new section by now, so the badge and the maximum change
        // only once the old bar is full.
        const int section = Ladder().GetSection(pattern);
        ShowSection(section);
        m_ui->Node("NodePromoted")->SetActive(true);
        GetComponent<engine::Animation>("window")->Play("Promote");
        CountText(m_ui->Txt("TxtCur"), border, Ladder().GetCurScore(), kLegSeconds);
        CountBar(m_ui->Img("ImgHorBar"), nullptr, SpanOf(section), 0, Ladder().GetSectionCurUpExp(pattern),
                 kLegSeconds);
    };
    const int span = SpanOf(oldSection);
    CountText(m_ui->Txt("TxtCur"), oldScore, border, kLegSeconds);
    // Only the bar's count carries the second leg, which would otherwise start twice. The text's
    // count has the same length, so both reach the border together.
    CountBar(m_ui->Img("ImgHorBar"), nullptr, span, oldProgress, span, kLegSeconds, Bind(secondLeg));
}

}  // namespace proDrav
