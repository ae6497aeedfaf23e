/*
 * Builds a button for each entry of the test system's list and keeps the list folded until the
 * toggle is clicked. Init fills the list, and each item later runs its own copy of its entry. One
 * kind of entry reaches back to the panel through the callback given to SetData, which shows or
 * hides the toggle.
 */
#include "ui/developer/panel_test.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "systems/test_system.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

class PanelTest::Item final : public BindPrefab {
public:
    void SetData(const TestItem& cheat, Callback<bool> setToggleVisible) {
        m_itemData = cheat;
        m_action = std::move(setToggleVisible);
        Label().SetText(cheat.Content);
    }

private:
    void Init() override { AddBtnClick(RTransform()->Get<Button>(), Bind(&Item::OnClick)); }

    void OnClick() {
        // An entry counts as on when its action returns the entry's own tag.
        const bool isOn = m_itemData.ClickAction() == m_itemData.Tag;
        // Starts from Content again each time, so suffixes do not pile up.
        if (m_itemData.Tag == TestItem::kSwitchTag) Label().SetText(m_itemData.Content + (isOn ? "(关闭)" : "(开启)"));
        if (m_itemData.Tag == TestItem::kHidePanelTag) m_action(!isOn);
    }

    Text& Label() const { return *GetComponent<Text>("TxtContent"); }

    TestItem m_itemData;
    Callback<bool> m_action;
};

void PanelTest::Init() {
    // Binds only the window's direct children, so BtnShow, NodeShow and NodeItem must be among
    // them.
    BindUI& ui = GetBUI(GetComponent("window"), false);
    m_btnShow = ui.Btn("BtnShow");
    m_list = ui.Node("NodeShow");
    m_list->SetActive(false);

    const ObjectRef content = m_list->Get<engine::ScrollView>()->Content();
    for (const TestItem& cheat : GetSystem<TestSystem>().TestList) {
        BindPrefab::Creator<Item>(ui.Node("NodeItem"), content)->SetData(cheat, Bind(&PanelTest::SetToggleVisible));
    }
}

void PanelTest::AddEvent() { AddBtnClick(m_btnShow, Bind(&PanelTest::ToggleList)); }

void PanelTest::ToggleList() {
    m_list->SetActive(!m_list->IsActive());
    m_btnShow->Object().Find<Text>("TxtContent")->SetText(m_list->IsActive() ? "隐藏" : "展示");
}

void PanelTest::SetToggleVisible(bool isVisible) { m_btnShow->Object().SetOpacity(isVisible ? 1 : 0); }

}  // namespace proDrav
