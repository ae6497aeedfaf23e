/*
 * Builds the calendar from the sign-in rows and runs the signing. `PanelSign` binds a card to each
 * row that has a node, and the card compares its row's ID with the stored sign day to tell whether
 * it is signed, due or still ahead. A tap on the due card stores the day, pays the reward, closes
 * the panel and then shows what was paid.
 */
#include "ui/daily/panel_sign.h"

#include <fmt/core.h>

#include "engine/tween/animation.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/tools_manager.h"
#include "systems/rewards.h"
#include "systems/sign_system.h"
#include "ui/framework/bind_prefab.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_toast.h"

namespace proDrav {

/// One day's card. Its template may leave out any of the elements.
class PanelSign::SignItem final : public BindPrefab {
public:
    void Fill(const PatternSignListDefine& row) {
        // The card keeps a pointer to the row, so the row must outlive it.
        m_patternSign = &row;
        const PatternPropsDefine* item = m_system.GetPropData(row.Reward);
        Write("TxtDay", row.Name);
        Write("TxtName", item ? item->Name : "");
        Write("TxtCount", std::to_string(row.RewardCount));
        if (const auto icon = GetComponent<RawImage>("RawIcon")) icon->SetTexture(LoadItemIcon(row.Reward));

        Tools().SwitchObj(GetComponent("NodeGet"), IsSigned());
        Tools().SwitchObj(GetComponent("ImgAni"), IsDue());
        if (const auto beckon = RTransform()->Get<engine::Animation>(); beckon && IsDue()) beckon->Play();
    }

private:
    void Init() override {
        if (const auto button = GetComponent<Button>("BtnClick")) AddBtnClick(button, Bind(&SignItem::OnClick));
    }

    // With a stored day of 3, cards 1 to 3 are signed, card 4 is due and later ones are neither.
    bool IsSigned() const { return m_patternSign->ID <= m_system.GetSignDay(); }
    bool IsDue() const { return m_patternSign->ID - 1 == m_system.GetSignDay(); }

    void Write(std::string_view name, std::string_view text) const {
        if (const auto label = GetComponent<Text>(name)) label->SetText(text);
    }

    void OnClick() {
        if (IsSigned()) return;
        // `IsCanGoSign` lifts the limit of one signing a day, but not the order of the days.
        if (m_system.IsTodaySign() && !m_system.IsCanGoSign) return PanelToast::Show("今天已签到");
        if (!IsDue()) return PanelToast::Show(fmt::format("签到{}才可领取", m_patternSign->Name));

        // The day moves on before the payment, after which `IsSigned` holds for this card and
        // another tap pays nothing.
        m_system.SetSignDay(m_patternSign->ID);
        m_system.SetSignDate();
        const ItemMap reward{{m_patternSign->Reward, m_patternSign->RewardCount}};
        GrantRewards(reward);
        CloseSelf<PanelSign>();
        InvokeAction("PanelMain", "__ChangeSign");
        PanelReward::Show(reward, panelLevel::Tips);
    }

    SignSystem& m_system = GetSystem<SignSystem>();
    const PatternSignListDefine* m_patternSign = nullptr;
};

void PanelSign::Init() {
    m_ui = &GetBUI(GetComponent("window"), false);
    for (const PatternSignListDefine& row : GetSystem<SignSystem>().GetPatternSignList()) {
        const ObjectRef card = m_ui->Node(fmt::format("NodeDay{}", row.ID));
        if (card) BindPrefab::Creator<SignItem>(card)->Fill(row);
    }
}

void PanelSign::AddEvent() { AddJustCloseUI<PanelSign>(m_ui->Btn("BtnClose")); }

}  // namespace proDrav
