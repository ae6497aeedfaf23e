#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/run_local.h"
#include "framework/game_enums.h"
#include "ui/framework/base_panel.h"

namespace proDrav {

class CharacterBase;
struct CharacterInfo;

/// Opens, finds, closes and owns the panels, at most one of each class. Of the Normal layer only the newest panel is
/// visible. One in a run, reached as `UI()`.
class UIManager final : public engine::Tracked {
public:
    static UIManager& Instance() { return engine::RunLocal<UIManager>(); }

    void SetComponent(const Ref<MainMono>& com) { Com = com; }
    void Init();
    void RemoveAtAll() {}

    /// A panel that is open already stays on its layer and in its place, and is only shown again. Null when there is
    /// no template to build it from: it is registered all the same, and never started.
    template <class Panel>
    Ref<Panel> ShowPanel(panelLevel level) {
        Panel::ShowPanelHandle();
        const auto make = []() -> std::unique_ptr<BasePanel> { return std::make_unique<Panel>(); };
        return static_cast<Panel*>(Show(Panel::kName, level, make));
    }

    /// The panel and its scene object last until the end of the frame, so a panel may close itself.
    template <class Panel>
    void HidePanel() {
        Hide(Panel::kName);
    }

    /// Null when it is not open, or was never built.
    template <class Panel>
    Ref<Panel> GetPanel() const {
        BasePanel* panel = Find(Panel::kName);
        return panel && panel->Object() ? static_cast<Panel*>(panel) : nullptr;
    }

    /// By `kName`, for a panel that must not know the other.
    bool IsOpen(std::string_view name) const { return Find(name) != nullptr; }

    /// The scene object of the open panel of that `kName`, or null.
    ObjectRef ObjectOf(std::string_view name) const;

    /// Opens the tutorial over everything else, at that step.
    void ShowGuidance(GuidanceStep step);

    /// An instance of a panel's template on a layer; null, and logged, when there is no such template.
    ObjectRef CreatePanel(std::string_view path, panelLevel level) const;

    // ---- Relays, which do nothing while their panel is closed

    void PanelGamePlaceBobm() const;
    void PanelGameSkills3() const;
    void PanelGameScoreShow(const std::vector<int>& scores) const;
    void PanelGameKillsInfo(const CharacterBase& killer, const CharacterBase& victim) const;
    void PanelGameRefreshInfoBombs(int level) const;
    void PanelGameRefreshInfoForce(int level) const;
    void PanelGameRefreshInfoSpeed(int level) const;
    void SwitchEffectBombs(bool isOn) const;
    void SwitchEffectForce(bool isOn) const;
    void SwitchEffectSpeed(bool isOn) const;
    void PanelMatchLoadingShowInfo(const CharacterInfo& player, const std::vector<CharacterInfo>& computers) const;
    void BeginCountNum() const;
    void PanelCharacterUnLock() const;
    void PanelEggOnOneLuck() const;
    void SetCountScore(const Ref<CharacterBase>& character, const std::vector<int>& scores) const;

private:
    template <class Panel, class Operation, class... Args>
    void Relay(Operation Panel::*operation, const Args&... args) const {
        const Ref<Panel> panel = GetPanel<Panel>();
        if (panel && panel->IsOpen()) (*panel.*operation)(args...);
    }

    BasePanel* Show(std::string_view name, panelLevel level, std::unique_ptr<BasePanel> (*make)());
    void Hide(std::string_view name);
    BasePanel* Find(std::string_view name) const;

    ObjectRef Layer(panelLevel level) const;
    void DeepCount();

    Ref<MainMono> Com;
    ObjectRef m_tranNormal;
    engine::OrderedMap<std::string_view, std::unique_ptr<BasePanel>> m_dicPanelList;
};

inline UIManager& UI() { return UIManager::Instance(); }

}  // namespace proDrav
