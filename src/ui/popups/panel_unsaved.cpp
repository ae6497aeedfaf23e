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
    bool isUnsavedTold = false;
    /// The last stretch of failing saves that the player was told of.
    int failingStretch = 0;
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

/// Why a saved file cannot be read, where that keeps the run from saving.
std::string_view UnreadableHint(engine::SaveFault fault) {
    return fault == engine::SaveFault::kNoAccess ? "存档文件没有读取权限。为免覆盖其中的进度，本次进度不会保存。"
                                                 : "存档文件读取出错。为免覆盖其中的进度，本次进度不会保存。";
}

std::string_view FailingReason(engine::SaveFault fault) {
    switch (fault) {
        case engine::SaveFault::kNoRoom: return "存档所在的磁盘已满。";
        case engine::SaveFault::kHeld: return "另一个程序正占用存档。";
        case engine::SaveFault::kNoAccess: return "存档文件夹无法写入。";
        case engine::SaveFault::kGone: return "存档文件夹已被删除或移走。";
        case engine::SaveFault::kDiskError: break;
    }
    return "存档所在的磁盘读写出错。";
}

}  // namespace

void PanelUnsaved::ShowIfUnsaved() {
    Told& told = engine::RunLocal<Told>();
    if (!engine::Prefs::IsSaving()) {
        if (!std::exchange(told.isUnsavedTold, true)) ShowUI<PanelUnsaved>(panelLevel::Tips);
        return;
    }
    // A stretch that is over by now has lost nothing: what it held went with the save that ended it.
    const std::optional<engine::FailingSaves> failing = engine::Prefs::Failing();
    if (!failing || failing->stretch <= told.failingStretch) return;
    told.failingStretch = failing->stretch;
    ShowUI<PanelSaveFailing>(panelLevel::Tips)->Tell(failing->fault);
}

void PanelUnsaved::Init() {
    const std::optional<engine::UnreadableFile> unreadable = engine::Prefs::Unreadable();
    if (!unreadable) {
        GetComponent<Text>("window/TxtFolder")->SetText(Shortened(engine::Settings().dataDir));
        return;
    }
    GetComponent<Text>("window/TxtHint")->SetText(UnreadableHint(unreadable->fault));
    GetComponent<Text>("window/TxtFolder")->SetText(Shortened(unreadable->path));
}

void PanelUnsaved::AddEvent() {
    AddJustCloseUI<PanelUnsaved>(GetComponent<Button>("window/BtnClose"));
    AddJustCloseUI<PanelUnsaved>(GetComponent<Button>("window/BtnSure"));
}

void PanelSaveFailing::Tell(engine::SaveFault fault) {
    GetComponent<Text>("window/TxtReason")->SetText(FailingReason(fault));
}

void PanelSaveFailing::Init() {
    GetComponent<Text>("window/TxtFolder")->SetText(Shortened(engine::Settings().dataDir));
}

void PanelSaveFailing::AddEvent() {
    AddJustCloseUI<PanelSaveFailing>(GetComponent<Button>("window/BtnClose"));
    AddJustCloseUI<PanelSaveFailing>(GetComponent<Button>("window/BtnSure"));
}

}  // namespace proDrav
