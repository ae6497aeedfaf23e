/*
 * Buys from the gacha and from both tabs of the shop and checks prices, payouts, odds and refresh
 * times. Balances are set to one below a price to see the refusal, then to the exact price, so
 * that a wrong price leaves a remainder. Where a draw or an offer must be predictable, the system
 * behind it is built anew from rows written in the test, or the shop is stocked by hand. A restart
 * before the final checks shows that the result was saved.
 */
#include <fmt/core.h>

#include <memory>

#include "data/bin_data_reader.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/raw_image.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "systems/rewards.h"
#include "systems/task_system.h"
#include "ui/popups/panel_money_less.h"
#include "ui/store/panel_egg.h"
#include "ui/store/panel_shop.h"

namespace proDrav {
namespace {

constexpr int kGold = ToId(RolePropsType::Gold);
constexpr int kDiamond = ToId(RolePropsType::Diamond);
// Counts single draws, so a tenfold draw adds ten.
constexpr int kDrawsTask = 43007;
// Counts purchases from the normal offers as well as from the video entries.
constexpr int kPurchasesTask = 42007;
constexpr int kTicket = ToId(RolePropsType::EggTick);

class StoreTest : public support::DriverTest {
protected:
    static int TaskProgress(int taskId) { return Data().GetSystem<TaskSystem>().GetDicSave(taskId)->Progress; }
    // Grants the difference to what is held, which may be negative: with 20 gold, Own(kGold, 0)
    // grants -20.
    static void Own(int itemId, int count) { GrantReward(itemId, count - OwnedCount(itemId)); }

    /// Makes one of the game's systems anew, from other table rows.
    template <class System, class... Tables>
    static void Rig(const Tables&... tables) {
        System* system = &Data().GetSystem<System>();
        // The new system is built in the storage of the old one, so Data() hands it out at the
        // same address. The old one has to be destroyed first.
        std::destroy_at(system);
        std::construct_at(system, tables...);
    }

    // Also closes the pop-up and waits briefly, so that it does not cover the button tapped next.
    void ExpectShortOf(std::string_view currency) {
        Play(fmt::format("until PanelMoneyLess/Node{} 0", currency));
        UI().HidePanel<PanelMoneyLess>();
        Play("wait 0.1");
    }
};

class GachaTest : public StoreTest {
protected:
    void SetUp() override {
        EnterLobby();
        Play("tap PanelMain/BtnEgg");
    }

    static ObjectRef Window() { return support::In<PanelEgg>("window"); }
    static ObjectRef OnReel(int reel, std::string_view name) {
        return Window()->Find(fmt::format("Scrolling{}/Line/{}", reel, name));
    }
    /// How far a picture is from the middle of its reel's window.
    static float Offset(int reel, std::string_view name) {
        // The picture moves with its strip, so its place in the window is its own height on the
        // strip plus that of the strip. A picture at 300 on a strip at -300 is in the middle and
        // gives 0.
        return std::abs(OnReel(reel, name)->LocalPosition().y + OnReel(reel, name)->Parent()->LocalPosition().y);
    }
};

TEST_F(GachaTest, EachDrawTakesThePriceThatItShowsAndRefusesOneLess) {
    const struct {
        std::string_view tab, button, tag, currency;
        int item, price;
    } draws[] = {
        {"Egg", "BtnSingle", "Price0", "Tick", kTicket, 1},
        {"Egg", "BtnTen", "Price1", "Tick", kTicket, 9},
        {"Skin", "BtnSingle", "Price0", "Diamond", kDiamond, 50},
        {"Skin", "BtnTen", "Price1", "Diamond", kDiamond, 500},
    };
    // Both rows lead to a single outcome, one item 1006 for each draw, so the number of those
    // items counts the draws.
    const std::vector<PatternEggDefine> eggs = {{0, "", "", "[1000&1]_1", "1000_[1006&1]", ""},
                                                {1, "", "", "[1000&1]_1", "1000_[1006&1]", ""}};
    Rig<EggSystem>(eggs, Tables().GetPatternPropsList());

    for (const auto& draw : draws) {
        SCOPED_TRACE(draw.price);
        Play(fmt::format("tap PanelEgg/Btn{0}\nexpect Node{0}/{1}/Amount {2}", draw.tab, draw.tag, draw.price));
        const std::string press = fmt::format("tap PanelEgg/{}", draw.button);
        // One short of the price must be refused. The single unit granted afterwards makes the
        // exact price, and the draw has to bring the balance to 0.
        Own(draw.item, draw.price - 1);
        Play(press);
        ExpectShortOf(draw.currency);
        GrantReward(draw.item, 1);
        Play(press + "\nuntil PanelReward 3.1\nwait 0.5\ntap PanelReward/BtnSure");
        EXPECT_EQ(OwnedCount(draw.item), 0);
    }
    RestartIntoLobby();
    // Two single and two tenfold draws: 1 + 10 + 1 + 10 = 22.
    EXPECT_EQ(OwnedCount(1006), 22);
    EXPECT_EQ(TaskProgress(kDrawsTask), 22);
}

TEST_F(GachaTest, ADrawHoldsThePanelUntilItsReelsHaveLandedOnThePrize) {
    Own(kTicket, 5);
    // Only the first tap counts: the second draw and the way back are refused while the reels run,
    // so 4 of 5 tickets remain. The prize is owned from the start, before the reels show it.
    Play("tap PanelEgg/BtnSingle\ntap PanelEgg/BtnSingle\ntap PanelEgg/BtnBack\nexpect TxtTickCount 4");
    EXPECT_EQ(OwnedCount(1030), 3);

    // The results are put on the strips now, where nobody may see it.
    Play("wait 1.45");
    // The smaller of the two distances is compared, so both the old and the new picture have to be
    // out of sight when they are changed.
    for (const int reel : {1, 2, 3}) EXPECT_GT(std::min(Offset(reel, "LastResult"), Offset(reel, "Result")), 190);
    Play("wait 1.35\ngone PanelReward 0");
    for (const int reel : {1, 2, 3}) {
        // The reels have landed, yet the reward pop-up is still to come.
        EXPECT_NEAR(Offset(reel, "Result"), 0, 0.1);
        EXPECT_EQ(OnReel(reel, "Result")->Get<RawImage>()->GetTexture(), LoadItemIcon(1030));
    }

    Play("until PanelReward 0.3\nwait 0.5\ntap PanelReward/BtnSure");
    UI().PanelEggOnOneLuck();
    // A draw started from outside the panel's buttons costs a ticket as well, 5 - 1 - 1 = 3, and
    // the strip now starts from the prize of the draw before.
    EXPECT_EQ(OwnedCount(kTicket), 3);
    EXPECT_EQ(OnReel(1, "LastResult")->Get<RawImage>()->GetTexture(), LoadItemIcon(1030));
}

TEST_F(GachaTest, ReelsShareOutTheResult) {
    // Item 1999 gets no face. For One, an item fills as many reels as its count, so 1006 takes two
    // and 2001 the third. For More, each item takes one reel, and what comes after the third is
    // dropped.
    const EggReward mixed = {{"1000", {{1999, 1}, {1006, 2}}}, {"2000", {{2001, 1}, {2002, 1}, {2000, 1}}}};
    EXPECT_EQ(Reel::FacesOf(mixed, LuckType::One), (Reel::Faces{1006, 1006, 2001}));
    EXPECT_EQ(Reel::FacesOf(mixed, LuckType::More), (Reel::Faces{1006, 2001, 2002}));
    // A single item is repeated on all three reels; with nothing to show, the faces stay at their
    // default.
    EXPECT_EQ(Reel::FacesOf({{"3000", {{3004, 1}}}}, LuckType::One), (Reel::Faces{3004, 3004, 3004}));
    EXPECT_EQ(Reel::FacesOf({{"1000", {{1999, 1}}}}, LuckType::One), Reel::Faces{});
}

TEST_F(GachaTest, AnEmptyDrawIsRefundedAndLeavesThePanelUsable) {
    // With this table a draw hands out nothing, so its price has to come back.
    const std::vector<PatternEggDefine> eggs = {{1, "", "", "[3000&1]_1", "3000_[3000&1]", ""}};
    Rig<EggSystem>(eggs, Tables().GetPatternPropsList());
    Own(kDiamond, 500);
    Play("tap PanelEgg/BtnSkin\ntap PanelEgg/BtnSingle\nuntil PanelToast 0\ntap PanelEgg/BtnTen");
    // An empty draw must not hold the panel as a real one does: going back works at once, and no
    // reward pop-up follows.
    Play("tap PanelEgg/BtnBack\ngone PanelEgg 0.1\nwait 3.5\ngone PanelReward 0");
    RestartIntoLobby();
    EXPECT_EQ(OwnedCount(kDiamond), 500);
}

TEST_F(GachaTest, RulesPageStatesTheTablesTrueOdds) {
    Play("tap PanelEgg/BtnRule\nwait 0.3");
    for (const PatternEggDefine& egg : Tables().GetPatternEggList()) {
        std::vector<int> chances;
        int total = 0;
        for (const auto& outcome : SplitPacked(egg.Content, '|')) {
            // An outcome carries its weight after the underscore. emplace_back returns the new
            // element, so the same expression adds it to the total.
            total += chances.emplace_back(PackedInt(PackedPart(outcome, '_', 1)));
        }
        // The first outcome is expected to have one share more than its weight and the last one
        // fewer; the total stays the same. Weights of 10, 20 and 70 have to be stated as 11%, 20%
        // and 69%.
        ++chances.front();
        --chances.back();
        for (std::size_t row = 0; row < chances.size(); ++row) {
            const std::string_view page = egg.ID == ToId(EggType::Egg) ? "EggOdds" : "SkinOdds";
            Play(fmt::format("expect {}/Row{}/Chance {:g}%", page, row, 100.0 * chances[row] / total));
        }
    }
    Play("tap NodeRule/BtnClose\ngone NodeRule 0");
}

class ShopTest : public StoreTest {
protected:
    void SetUp() override { EnterLobby(); }

    void Open() { Play("tap PanelMain/BtnShop\nwait 0.3"); }
    static ShopSystem& Shop() { return Data().GetSystem<ShopSystem>(); }
    static std::vector<NormalShop> Offers() { return Shop().GetNormalShopList(RefreshType::Auto, false); }

    /// Stocks the normal shop with 1000 gold for 100 diamonds, the first card at 80, and keeps it from a refresh.
    static void Stock() {
        std::vector<NormalShop> offers;
        for (int slot = 0; slot < ShopSystem::MaxShopCount; ++slot) {
            // The 8 means eight tenths of the price, 100 * 8 / 10 = 80, while 0 leaves it at 100.
            offers.push_back({slot, {kGold, 1000}, MoneyType::Diamond, 0, slot == 0 ? 8 : 0, 100, true});
        }
        Shop().UpdateSaveNormalShops(offers);
        Progress().SetAutoRefreshNormalTime(Shop().GetCurTimeSce());
    }
    // The test's own stock is all gold, so any other item among the offers means that a refresh
    // has taken place.
    static bool IsStock() {
        return std::ranges::all_of(Offers(), [](const NormalShop& offer) { return offer.BaseShop.Id == kGold; });
    }
};

TEST_F(ShopTest, AnOfferIsSoldOnceAtItsCardsPrice) {
    Stock();
    Own(kGold, 0);
    // One diamond short of the card's price, though the old price of 100 is shown beside it.
    Own(kDiamond, 79);
    Open();
    Play("expect NodeNormalItem/TxtMoney 80\nexpect NodeNormalItem/TxtOldMoney 100\ntap PanelShop/BtnBuy");
    ExpectShortOf("Diamond");
    // Pays for the first offer at 80 and the sixth at 100 with nothing left over.
    Own(kDiamond, 180);
    Play("tap PanelShop/BtnBuy\ngone PanelShop/BtnBuy 0\nexpect TxtValue1 1000");
    Play("tap NodeNormalItem[5]\ntap PanelShop/BtnBuy\nexpect PanelToast/TxtContent 购买成功");

    RestartIntoLobby();
    EXPECT_EQ(OwnedCount(kDiamond), 0);
    EXPECT_EQ(Data().GetGold(), 2000);
    EXPECT_EQ(TaskProgress(kPurchasesTask), 2);
    Open();
    // Goes to the other tab and back, which must not add items to the list. The first offer,
    // selected again, is sold and has no buy button.
    Play("tap NodeInfinite\ntap NodeNormal\ngone NodeNormalItem[8] 0\ngone PanelShop/BtnBuy 0");
    Play("until NodeNormalItem[5]/NodeBuyEnd 0\ntap NodeNormalItem[1]\nuntil PanelShop/BtnBuy 0");
}

TEST_F(ShopTest, RefreshesByHandForFiveDiamondsAndByTheClock) {
    Open();
    Play("expect TxtTime 30:00");
    const std::int64_t refreshedAt = Progress().GetAutoRefreshNormalTime();

    Stock();
    // Stock has just stamped the present time, so the stamp from the opening is put back for the
    // comparison below.
    Progress().SetAutoRefreshNormalTime(refreshedAt);
    Own(kDiamond, 4);
    Play("tap BtnRef");
    ExpectShortOf("Diamond");
    EXPECT_TRUE(IsStock());
    Own(kDiamond, 5);
    // The wait moves the clock on, so that a refresh by hand which wrongly stamped the time would
    // be noticed. It costs exactly 5 diamonds and leaves the automatic countdown as it was.
    Play("wait 2\ntap BtnRef");
    EXPECT_FALSE(IsStock());
    EXPECT_EQ(OwnedCount(kDiamond), 0);
    EXPECT_EQ(Progress().GetAutoRefreshNormalTime(), refreshedAt);

    // A refresh behind the other tab leaves that tab's details alone.
    Stock();
    Play("tap NodeNormalItem[3]\ntap NodeInfinite\ndate 2027-01-05T09:31\nwait 1.1\nexpect PanelShop/TxtName 金币");
    EXPECT_FALSE(IsStock());
    Play("tap NodeNormal\nexpect PanelShop/TxtName " + Tables().GetPatternProps(Offers()[3].BaseShop.Id)->Name);

    Stock();
    // With the panel closed, even an hour and a half past the stamp must not change the offers.
    Play("tap PanelShop/BtnClose\ndate 2027-01-05T11:00\nwait 2");
    EXPECT_TRUE(IsStock());
}

TEST_F(ShopTest, ARefreshStampedOnAClockSincePutBackCountsAsNowAndOneFarAheadAsDue) {
    constexpr std::int64_t kLead = engine::WallClock::kStampLeadSeconds;
    constexpr std::int64_t kYear = 365 * 24 * 3600;
    const struct {
        std::int64_t stampAhead;
        // The limit itself still counts as now; one second beyond it, the offers are refreshed.
        bool refreshed;
    } cases[] = {{0, false}, {1, false}, {3600, false}, {kLead, false}, {kLead + 1, true}, {kYear, true}};
    for (const auto& [stampAhead, refreshed] : cases) {
        SCOPED_TRACE(stampAhead);
        Stock();
        // On a whole second, so that the panel opens before the next one.
        const std::int64_t openedAt = Shop().GetCurTimeSce();
        engine::WallClock::Set(openedAt);
        Progress().SetAutoRefreshNormalTime(openedAt + stampAhead);
        Open();
        Play("expect TxtTime 30:00");
        EXPECT_EQ(IsStock(), !refreshed);
        // In both cases the stamp is moved to the time of opening, so a full countdown begins.
        EXPECT_EQ(Progress().GetAutoRefreshNormalTime(), openedAt);
        // The countdown runs from there: it does not stand until the clock reaches the stamp.
        Play("wait 1\nexpect TxtTime 29:59\ntap PanelShop/BtnClose\nwait 0.3");
        EXPECT_EQ(IsStock(), !refreshed);
    }
}

TEST_F(ShopTest, AVideoPaysOnceForTheEntryThatItWasStartedFor) {
    // The first row for the videos gives 7 diamonds and item 3009, the second 100 diamonds.
    const std::vector<PatternShopDefine> rows = {
        {10000, "2000&1", "1", "2&1", 0}, {20000, "2004&7|3009&1", "", "3", 1}, {20001, "2004&100", "", "3", 0}};
    Rig<ShopSystem>(rows);
    Open();
    // The second entry cannot be selected before the first has been bought.
    Play("tap NodeInfinite\ntap NodeInfiniteItem[1]\ngone NodeInfiniteItem[1]/NodePress 0");
    Play("video fail\ntap PanelShop/BtnBuy\nwait 0.5");
    EXPECT_EQ(Progress().GetInfiniteShopBuyIndex(), 0);

    // Two taps and a video that answers twice must still pay once: 7 diamonds, not 14.
    Play("video twice\ntap PanelShop/BtnBuy\ntap PanelShop/BtnBuy\nwait 1\ntap PanelReward/BtnSure");
    EXPECT_EQ(OwnedCount(kDiamond), 7);
    EXPECT_TRUE(Progress().IsRoleHasSkin(3009));
    EXPECT_EQ(TakeLog(engine::LogLevel::Error).size(), 2) << "each repeated answer is logged";

    // The details have moved on to the next entry. The shop is closed before its video answers, so
    // the diamonds are still 7 here, and the payment must arrive without the panel, making 107.
    Play("expect PanelShop/TxtName 钻石\nvideo success\ntap PanelShop/BtnBuy\ntap PanelShop/BtnClose");
    EXPECT_EQ(OwnedCount(kDiamond), 7);
    Play("until PanelReward 1");
    RestartIntoLobby();
    EXPECT_EQ(OwnedCount(kDiamond), 107);
    EXPECT_EQ(Progress().GetInfiniteShopBuyIndex(), 2);
    EXPECT_EQ(TaskProgress(kPurchasesTask), 2);
}

}  // namespace
}  // namespace proDrav
