#include "ui/popups/panel_unsaved.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/run_local.h"
#include "engine/core/settings.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace proDrav {
namespace {

/// What fits the notice's lines, in bytes. A longer name keeps more of its end, which names the folder itself.
constexpr std::size_t kMostShown = 140;
constexpr std::size_t kShownStart = 44;

struct Told {
    bool isTold = false;
};

bool IsWithinCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && engine::IsUtf8Continuation(text[at]);
}

/// The folder's name, shortened in the middle where it is too long to show, without splitting a character.
std::string Shortened(std::string_view folder) {
    if (folder.size() <= kMostShown) return std::string(folder);
    std::size_t start = kShownStart;
    while (IsWithinCharacter(folder, start)) --start;
    std::size_t end = folder.size() - (kMostShown - kShownStart);
    while (IsWithinCharacter(folder, end)) ++end;
    return fmt::format("{}…{}", folder.substr(0, start), folder.substr(end));
}

}  // namespace

void PanelUnsaved::ShowIfUnsaved() {
    if (engine::Prefs::IsSaving() || std::exchange(engine::RunLocal<Told>().isTold, true)) return;
    ShowUI<PanelUnsaved>(panelLevel::Tips);
}

void PanelUnsaved::Init() { GetComponent<Text>("window/TxtFolder")->SetText(Shortened(engine::Settings().dataDir)); }

void PanelUnsaved::AddEvent() {
    AddJustCloseUI<PanelUnsaved>(GetComponent<Button>("window/BtnClose"));
    AddJustCloseUI<PanelUnsaved>(GetComponent<Button>("window/BtnSure"));
}

}  // namespace proDrav
