/*
 * Keeps one persistent count of finished steps per tutorial track and derives the step to show
 * from it. CheckGuidance adds the count to the track's first step and passes the result to the
 * callback; FinishGuidance raises the count. Nothing is counted until a first check has set the
 * current track.
 */
#include "systems/guidance_handle.h"

#include <array>

#include "data/saturating.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace proDrav {
namespace {

/// A track's steps are neighbours in `GuidanceStep`.
struct Track {
    NewGuidance panel;
    GuidanceStep first;
    GuidanceStep last;
};

constexpr std::array kTracks{
    Track{NewGuidance::GuidancePanelMain, GuidanceStep::GuidancePanelMain1, GuidanceStep::GuidancePanelMain4},
    Track{NewGuidance::GuidancePanelGame, GuidanceStep::GuidancePanelGame, GuidanceStep::GuidancePanelGame},
    Track{NewGuidance::GuidancePanelEgg, GuidanceStep::GuidancePanelEgg1, GuidanceStep::GuidancePanelEgg2},
    Track{NewGuidance::GuidancePanelCharacter, GuidanceStep::GuidancePanelCharacter,
          GuidanceStep::GuidancePanelCharacter},
};

int StepsDone(NewGuidance panel) { return engine::Prefs::GetInt(engine::EnumName(panel)); }

std::optional<GuidanceStep> DueStep(NewGuidance panel) {
    for (const Track& track : kTracks) {
        if (track.panel != panel) continue;
        const int done = StepsDone(panel);
        const int first = static_cast<int>(track.first);
        // With four steps, counts 0 to 3 give a step and 4 means the track is finished. Comparing
        // before adding keeps a damaged count from producing a value outside the track.
        if (done >= 0 && done <= static_cast<int>(track.last) - first) return static_cast<GuidanceStep>(first + done);
    }
    return std::nullopt;
}

}  // namespace

bool GuidanceHandle::CheckGuidance(NewGuidance panel) {
    // Recorded even when no step is shown, since FinishGuidance depends on it.
    m_curGuidance = panel;
    const std::optional<GuidanceStep> step = DueStep(panel);
    if (!step || !showStep) return false;

    showStep(*step);
    return true;
}

void GuidanceHandle::FinishGuidance(NewGuidance panel) {
    if (m_curGuidance == NewGuidance::Not) return;

    const int done = SaturatingAdd(StepsDone(panel), 1);
    engine::Prefs::SetInt(engine::EnumName(panel), done);
    engine::Log("完成:读取进度:{}  值 :{}", engine::EnumName(panel), done);
}

}  // namespace proDrav
