/*
 * Fills the two tabs of the shop, shows the details of the selected card and carries out
 * purchases. Choosing a tab sets the current shop type, and that type then decides which card the
 * details describe and what a press on the buy button does. Cards are kept between fills and hold
 * copies of their entries, so a normal purchase is saved by collecting the offers back from the
 * cards. A countdown that renews itself every second refreshes the normal offers when their time
 * is up, until the panel is destroyed.
 */
#include "ui/store/panel_shop.h"

#include <fmt/core.h>

#include "data/bin_data_reader.h"
#include "data/const.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "framework/tools_manager.h"
#include "systems/task_system.h"
#include "ui/popups/panel_reward.h"
#include "ui/popups/panel_toast.h"
#include "ui/store/payment.h"
#include "ui/store/shop_infinite_item.h"
#include "ui/store/shop_normal_item.h"

namespace proDrav {
namespace {

constexpr std::string_view kNotConfigured = "暂无配置";

ShopSystem& Shop() { return Data().GetSystem<ShopSystem>(); }

// Both shops end a completed purchase with this, so either kind moves the daily task on by one.
void CountPurchase() { Data().GetSystem<TaskSystem>().UpdateDayTask(GameOtherType::TaskBuyCount, 1); }

// Gold and diamonds use the same short format as prices, while tools and role fragments show the
// plain count. An id of no known kind gives the placeholder with the id behind it, so 77 would
// read "暂无配置_77".
std::string OwnedText(int itemId) {
    if (itemId == ToId(RolePropsType::Box)) return "0";
    if (itemId == ToId(RolePropsType::Gold) || itemId == ToId(RolePropsType::Diamond)) {
        return DataManager::CountStringGold(OwnedCount(itemId));
    }
    if (IsTool(itemId) || IsRoleFragment(itemId)) return std::to_string(OwnedCount(itemId));
    return fmt::format("{}_{}", kNotConfigured, itemId);
}

}  // namespace

void PanelShop::Init() {
    // Each shop has its own selector, so a choice in one list leaves the other alone. The tabs get
    // a third one in AddEvent.
    m_selectorNormal = &GetSelector();
    m_selectorInfinite = &GetSelector();
    m_ui = &GetBUI(GetComponent("window"), false);
    // The right side comes last, so that "RawIcon" is the one of the details and not a card's.
    for (const std::string_view side : {"NodeLeft", "NodeRight"}) m_ui->Node(side, true);
    m_ui->Txt("TxtRefreshCount")->SetNumber(ShopSystem::HandRefreshDiamond);
}

void PanelShop::AddEvent() {
    AddJustCloseUI<PanelShop>(m_ui->Btn("BtnClose"));
    AddBtnClick(m_ui->Btn("BtnRef"), Bind(&PanelShop::OnHandRefresh));
    AddBtnClick(m_ui->Btn("BtnBuy"), Bind(&PanelShop::OnBuy));
    GetSelector()
        .AddItem(m_ui->Node("NodeNormal"), Bind([this](int) { ShowTab(ShopType::Normal); }))
        .AddItem(m_ui->Node("NodeInfinite"), Bind([this](int) { ShowTab(ShopType::Infinite); }))
        .ToInitSet();
    // The first call writes the time and schedules the next one. A refresh that fell due while the
    // shop was closed happens here.
    CountDown();
}

// Each countdown schedules only its successor and keeps that handle, so removing the one pending
// call ends the whole chain.
void PanelShop::Destroy() { Tools().RemoveDelay(m_strDelay); }

void PanelShop::ShowTab(ShopType shop) {
    // Must be set before the fill below: both fills end in ShowDetails, which reads it to find the
    // card.
    m_curShopType = shop;
    const bool isNormal = shop == ShopType::Normal;
    m_ui->Node("NodeNormalPage")->SetActive(isNormal);
    m_ui->Node("NodeInfinitePage")->SetActive(!isNormal);
    isNormal ? FillNormalCards(Shop().GetNormalShopList(RefreshType::Auto, false)) : FillInfiniteCards();
}

template <class Card>
Ref<Card> PanelShop::AddCard(std::string_view source, std::string_view parent, Selector& selector) {
    const Ref<Card> card = BindPrefab::Creator<Card>(m_ui->Node(source), m_ui->Node(parent));
    // A card joins its selector once, when it is made, because later fills reuse it. The key is
    // ignored, as ShowDetails looks up the selection itself.
    selector.AddItem(card->RTransform(), Bind([this](int) { ShowDetails(); }));
    return card;
}

void PanelShop::ShowDetails() {
    if (m_curShopType == ShopType::Normal) {
        const NormalShop& offer = SelectedOffer().ShopData();
        ShowGood(offer.BaseShop.Id, offer.MoneyType, offer.IsCanBuy);
    } else {
        // Only the head of the queue can be taken, so the details describe it whichever card is
        // selected. The queue must have a card by now.
        const ShopInfiniteItem& card = *m_shopInfiniteItems.front();
        ShowGood(card.ShownGood().Id, card.ShopData().MoneyType, true);
    }
}

void PanelShop::ShowGood(int itemId, MoneyType moneyType, bool isCanBuy) {
    // An id without a row in the table clears the icon and the description and shows the
    // placeholder as its name.
    const PatternPropsDefine* row = Tables().GetPatternProps(itemId);
    m_ui->Raw("RawIcon")->SetTexture(row ? LoadItemIcon(itemId) : nullptr);
    m_ui->Txt("TxtName")->SetText(row ? std::string_view(row->Name) : kNotConfigured);
    m_ui->Txt("TxtValue2")->SetText(row ? row->Description : "");
    m_ui->Txt("TxtValue1")->SetText(OwnedText(itemId));

    m_ui->Btn("BtnBuy")->Object().SetActive(isCanBuy);
    m_ui->Img("ImgBuyFree")->Object().SetActive(moneyType == MoneyType::Free);
    // Diamond prices share this picture with gold ones. The three conditions exclude one another,
    // so no two pictures show together.
    m_ui->Img("ImgBuyGold")->Object().SetActive(moneyType == MoneyType::Gold || moneyType == MoneyType::Diamond);
    m_ui->Img("ImgBuyVideo")->Object().SetActive(moneyType == MoneyType::Video);
}

void PanelShop::OnBuy() {
    if (m_curShopType == ShopType::Normal) return BuyNormal();
    // TakeInfinite charges nothing itself; a video is the only payment this shop asks for.
    if (Shop().GetCurCanBuyInfiniteShop().MoneyType != MoneyType::Video) return TakeInfinite();

    // If the queue has moved on by the end of the video, another video has paid for this entry already.
    ShowVideo(engine::Unowned([position = Progress().GetInfiniteShopBuyIndex()] {
        // The position was copied at the press. Pressed at 4 and still at 4, the goods are
        // granted; at another value this answer grants nothing.
        if (position == Progress().GetInfiniteShopBuyIndex()) TakeInfinite();
    }));
}

void PanelShop::FillNormalCards(const std::vector<NormalShop>& offers) {
    while (m_shopNormalItems.size() < offers.size()) {
        m_shopNormalItems.push_back(AddCard<ShopNormalItem>("NodeNormalItem", "NodeNormalShop", *m_selectorNormal));
    }
    for (std::size_t i = 0; i < offers.size(); ++i) m_shopNormalItems[i]->SetData(offers[i]);
    // Setting the present key again keeps the player's choice across a refresh. The details are
    // then rewritten, because the same card may now hold another offer.
    m_selectorNormal->ToInitSet(m_selectorNormal->DefKey());
    ShowDetails();
}

ShopNormalItem& PanelShop::SelectedOffer() const {
    // The selector's key doubles as the index, so cards must enter the selector and the vector in
    // the same order. A key without a card makes `at` throw.
    return *m_shopNormalItems.at(static_cast<std::size_t>(m_selectorNormal->DefKey()));
}

void PanelShop::CountDown() {
    const std::int64_t now = Shop().GetCurTimeSce();
    const std::int64_t stamp = Progress().GetAutoRefreshNormalTime();
    // A refresh stamped on a clock since put back was made now; one stamped on a clock that was far ahead is long due.
    const std::int64_t last = engine::WallClock::StampTime(stamp, now);
    // With a period of 1800 and a refresh 600 seconds ago, -600 + 1800 leaves 1200.
    std::int64_t remaining = last - now + ShopSystem::RefreshTime;
    if (remaining <= 0) {
        // The stamp jumps to the present, so a long absence brings one refresh and not one for
        // each period missed.
        Progress().SetAutoRefreshNormalTime(now);
        Refresh(RefreshType::Auto);
        remaining = ShopSystem::RefreshTime;
    } else if (last != stamp) {
        // Else the countdown would stand at its full half hour until the clock caught up with the stamp.
        Progress().SetAutoRefreshNormalTime(last);
    }
    m_ui->Txt("TxtTime")->SetText(Const::StringForTime(static_cast<int>(remaining)));
    m_strDelay = Tools().DelayCall(1, Bind(&PanelShop::CountDown));
}

void PanelShop::OnHandRefresh() {
    // Charge reports a shortage to the player itself, so a failed payment needs nothing more here.
    if (Charge(MoneyType::Diamond, ShopSystem::HandRefreshDiamond)) Refresh(RefreshType::HandDrive);
}

void PanelShop::Refresh(RefreshType refreshType) { FillNormalCards(Shop().GetNormalShopList(refreshType, true)); }

void PanelShop::BuyNormal() {
    PlayVoice(VoiceType::V6);
    ShopNormalItem& card = SelectedOffer();
    const NormalShop& offer = card.ShopData();
    // The order matters: Charge takes the money as it tests, so an offer already sold must be
    // turned away before it.
    if (!offer.IsCanBuy || !Charge(offer.MoneyType, ShopSystem::GetPrice(offer))) return;

    GrantReward(offer.BaseShop.Id, offer.BaseShop.Count);
    // This changes the card's own copy, which the loop below collects, so the saved list has the
    // offer as sold.
    card.BuyStatus(false);
    std::vector<NormalShop> offers;
    offers.reserve(m_shopNormalItems.size());
    for (const auto& item : m_shopNormalItems) offers.push_back(item->ShopData());
    Shop().UpdateSaveNormalShops(offers);

    PanelToast::Show("购买成功");
    CountPurchase();
    // Reads the card again, now that it is sold and the goods are granted: the buy button goes and
    // the owned count is current.
    ShowDetails();
}

void PanelShop::FillInfiniteCards() {
    const std::vector<InfiniteShop> entries = Shop().GetInfiniteShopList();
    while (m_shopInfiniteItems.size() < entries.size()) {
        m_shopInfiniteItems.push_back(
            AddCard<ShopInfiniteItem>("NodeInfiniteItem", "NodeInfiniteShop", *m_selectorInfinite));
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        m_shopInfiniteItems[i]->SetData(entries[i]);
        // Only the first entry is open. Three entries get false, true, true.
        m_shopInfiniteItems[i]->SetLockStatus(i != 0);
    }
    m_selectorInfinite->ToInitSet();
    ShowDetails();
}

/// Needs no panel, because a video may end after the shop was closed, or opened anew.
void PanelShop::TakeInfinite() {
    ItemMap goods;
    // Goods with the same id are added up, so 2 and 3 of one item become a single 5. They are
    // copied out before the index moves on, when another entry becomes the current one.
    for (const BaseShop& good : Shop().GetCurCanBuyInfiniteShop().BaseShops) goods[good.Id] += good.Count;
    GrantRewards(goods);
    Shop().ChangeCurCanBuyInfiniteIndex(1);

    PanelReward::Show(goods);
    CountPurchase();
    // The panel is looked up only now. It is null if the shop has been closed, and the goods are
    // granted all the same.
    if (const Ref<PanelShop> panel = UI().GetPanel<PanelShop>()) panel->FillInfiniteCards();
}

}  // namespace proDrav
