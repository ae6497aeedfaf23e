#pragma once

#include <list>

#include "data/data_manager.h"
#include "engine/core/enum_names.h"
#include "framework/func_event.h"
#include "ui/framework/base_panel.h"
#include "ui/framework/bind_ui.h"
#include "ui/framework/button_bindings.h"
#include "ui/framework/check_selector.h"
#include "ui/framework/selector.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {

/// The base of most panels. The buttons, binders, selectors and named actions that one sets up through it are all
/// released when it closes:
///
///     class PanelHelp final : public BasePanelExtend {
///     public:
///         static constexpr std::string_view kName = "PanelHelp";
///
///     private:
///         void Init() override { m_txtPage = GetBUI(m_myGo).Txt("TxtPage"); }
///         void AddEvent() override {
///             AddBtnClick("window/BtnNext", Bind(&PanelHelp::OnNext));
///             AddJustCloseUI<PanelHelp>(GetComponent<Button>("window/BtnClose"));
///         }
///     };
class BasePanelExtend : public BasePanel {
public:
    void DestroyMyself() final;

protected:
    /// The panel's own start-up and tear-down.
    virtual void Init() = 0;
    virtual void Destroy() {}

    // ---- Buttons. The sound follows the action, also when that closes the panel.

    void AddBtnClick(const Ref<Button>& button, Callback<> action, VoiceType voice = VoiceType::Click);
    void AddBtnClick(std::string_view path, Callback<> action, VoiceType voice = VoiceType::Click);

    template <class Panel>
    void AddJustCloseUI(const Ref<Button>& button) {
        AddBtnClick(button, &CloseSelf<Panel>);
    }

    static void PlayVoice(VoiceType voice);

    // ---- Binders and selectors, which live as long as the panel

    BindUI& GetBUI(const ObjectRef& root, bool isDeep = true) {
        return m_bindUis.emplace_back(BindUI::Creator(root, isDeep));
    }
    Selector& GetSelector() { return m_selectorItems.emplace_back(); }
    CheckSelector& GetPpSelector() { return m_selectorPpItems.emplace_back(); }

    // ---- The rest of the game

    template <class Panel>
    static void CloseSelf() {
        UI().HidePanel<Panel>();
    }

    template <class Panel>
    static Ref<Panel> ShowUI(panelLevel level) {
        return UI().ShowPanel<Panel>(level);
    }

    /// Plays a rewarded video and runs `action` once if it is watched. The reward is owed even when the panel has
    /// closed by then, so do not `Bind` a payment: make it `engine::Unowned`, with a `Ref` for what it shows.
    static void ShowVideo(Callback<> action);

    template <class System>
    static decltype(auto) GetSystem() {
        return Data().GetSystem<System>();
    }

    /// Offers the action to others under this panel's name. It may capture `this`.
    void RegisterAction(std::string_view name, FuncEvent::Action action);
    static int InvokeAction(std::string_view className, std::string_view name, int argument = 0, int fallback = 0) {
        return FuncEvent::InvokeAction(className, name, argument, fallback);
    }

    template <engine::NamedEnum Enum>
    static std::string_view EnumToStr(Enum value) {
        return engine::EnumName(value);
    }

private:
    void OnInit() final { Init(); }
    std::string_view ClassName() const;

    ButtonBindings m_btnAction;
    std::list<Selector> m_selectorItems;
    std::list<CheckSelector> m_selectorPpItems;
    std::list<BindUI> m_bindUis;
};

}  // namespace proDrav
