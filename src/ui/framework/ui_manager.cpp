#include "ui/framework/ui_manager.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"
#include "framework/tools_manager.h"
#include "systems/guidance_handle.h"
#include "ui/tutorial/panel_guidance.h"

namespace proDrav {
namespace {

/// Long enough for a closed panel's object to have left its layer.
constexpr float kRecountSeconds = 0.1f;

}  // namespace

void UIManager::Init() {
    m_tranNormal = Layer(panelLevel::Normal);
    Main().Guidance().showStep = Bind(&UIManager::ShowGuidance);
}

ObjectRef UIManager::ObjectOf(std::string_view name) const {
    const BasePanel* panel = Find(name);
    return panel ? panel->Object() : nullptr;
}

void UIManager::ShowGuidance(GuidanceStep step) { ShowPanel<PanelGuidance>(panelLevel::Tips)->ShowGuidance(step); }

ObjectRef UIManager::CreatePanel(std::string_view path, panelLevel level) const {
    const auto source = Tools().ResourcesLoadOther<engine::Template>(path);
    if (!source) {
        // Damaged content, which the check at start did not see: the game cannot go on without its panels.
        if (const std::string fault = engine::Resources().FaultOf<engine::Template>(path); !fault.empty()) {
            throw engine::FatalError(
                fmt::format("The panel {} cannot be read: {}; build the game's content again", path, fault),
                fmt::format("无法读取界面 {}（{}），请重新构建游戏内容。", path, fault));
        }
        engine::Log("UIManager __Createpanel :{} is not find", path);
        return nullptr;
    }
    const ObjectRef layer = Layer(level);
    if (!layer) engine::Log("未找到对应UI层级:{}", engine::EnumName(level));

    const ObjectRef panel = source->Instantiate(layer ? layer : Com->m_tranCanvas);
    panel->SetAnchoredPosition({0, 0});
    return panel;
}

BasePanel* UIManager::Show(std::string_view name, panelLevel level, std::unique_ptr<BasePanel> (*make)()) {
    BasePanel* panel = Find(name);
    if (panel) {
        // Its hooks would reach for elements that it never had.
        if (panel->Object()) {
            Tools().SwitchObj(panel->Object(), true);
            panel->OnShow();
        }
    } else {
        // Registered first, so that a start-up hook which throws, or asks for its own panel, leaves no orphan.
        panel = (m_dicPanelList[name] = make()).get();
        panel->ABpath(std::string("Panel/").append(name));
        panel->SetCom(Com);
        panel->Create(level);
        if (panel->IsOpen()) panel->OnShow();
    }
    DeepCount();
    // Whoever opens a panel goes on to fill it, which one without elements cannot take.
    return panel->Object() ? panel : nullptr;
}

void UIManager::Hide(std::string_view name) {
    std::unique_ptr<BasePanel>* entry = m_dicPanelList.Find(name);
    if (!entry) return;

    // Forgotten first, so that its tear-down may ask to close it again.
    BasePanel& panel = **entry;
    engine::DropAtFrameEnd(std::move(*entry));
    m_dicPanelList.Erase(name);

    panel.DestroyMyself();
    panel.RemoveAtAll();
    engine::Resources().UnloadUnused();
    Tools().DelayCall(kRecountSeconds, Bind(&UIManager::DeepCount));
}

BasePanel* UIManager::Find(std::string_view name) const {
    const std::unique_ptr<BasePanel>* entry = m_dicPanelList.Find(name);
    return entry ? entry->get() : nullptr;
}

ObjectRef UIManager::Layer(panelLevel level) const {
    switch (level) {
        case panelLevel::Normal: return Com->m_tranCanvas->Find("Normal");
        case panelLevel::Window: return Com->m_tranCanvasWindow;
        case panelLevel::Tips: return Com->m_tranCanvasTip;
        case panelLevel::Middle: return Com->tranCanvasMiddle;
        case panelLevel::Back: return Com->m_tranCanvasBack;
    }
    return nullptr;
}

void UIManager::DeepCount() {
    if (!m_tranNormal) return;
    const std::vector<ObjectRef> panels = m_tranNormal->Children();
    for (const ObjectRef& panel : panels) Tools().SwitchObj(panel, panel == panels.back());
}

}  // namespace proDrav
