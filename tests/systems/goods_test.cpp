/*
 * Checks what grants, draws, shops and cheats do to the player's goods. The egg machines and shops
 * are mostly built on a few rows of text written here, so their results can be worked out by hand,
 * while the goods themselves go into the run's own data and are read back from there. Restart
 * stands between writing and reading where a value must have been stored and not just remembered.
 */
#include <gmock/gmock.h>

#include "data/bin_data_reader.h"
#include "engine/storage/prefs.h"
#include "support/data_test.h"
#include "systems/egg_system.h"
#include "systems/rewards.h"
#include "systems/shop_system.h"
#include "systems/test_system.h"

namespace proDrav {
namespace {

using testing::ElementsAre;
using GoodsTest = support::DataTest;

// 3000 is the one skin here, so a player who has it owns every skin of this catalogue.
const std::vector<PatternPropsDefine> kCatalogue{{1000}, {1006}, {3000}};

// An outcome is a group of [category&picks] with its weight after the underscore, a list gives the
// items of a category, and a scripted draw names [category&item&count]. Bars separate the
// alternatives. "[2000&2]_5" with "2000_[2001&1]" gives two of 2001 a draw, so 20 in ten draws.
EggSystem Machine(EggType type, const char* outcomes, const char* lists, const char* scripted = "") {
    return EggSystem({{ToId(type), "", "", outcomes, lists, scripted}}, kCatalogue);
}

TEST_F(GoodsTest, EachPickRuleRollsInItsOwnRange) {
    WeightedPick<std::size_t> list;
    EXPECT_EQ(list.Pick(PickRule::ThroughTotal), nullptr);
    std::size_t value = 0;
    for (const int weight : {2, 0, 2}) list.Add(value++, weight);

    // The weights add up to 4, with running sums 2, 2 and 4. The shares are those of a whole roll
    // that takes the first entry whose sum it does not exceed. BelowTotal fits rolls 0 to 3, of
    // which 0, 1 and 2 take the first entry: 3/4. ThroughTotal fits 0 to 4, so 3/5 and 2/5.
    const std::pair<PickRule, std::array<double, 3>> cases[] = {{PickRule::Exact, {0.5, 0, 0.5}},
                                                                {PickRule::BelowTotal, {0.75, 0, 0.25}},
                                                                {PickRule::ThroughTotal, {0.6, 0, 0.4}}};
    for (const auto& [rule, expected] : cases) {
        constexpr int kPicks = 10'000;
        std::array<double, 3> shares{};
        for (int pick = 0; pick < kPicks; ++pick) shares.at(*list.Pick(rule)) += 1.0 / kPicks;
        EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(0.02), expected));
        // The tolerance of 0.02 would let 200 of 10,000 picks through, but a weight of 0 must not
        // come up even once.
        EXPECT_EQ(shares[1], 0);
    }
}

TEST_F(GoodsTest, OneGrantReachesEveryKindOfItem) {
    // 2003 is listed twice, and the gold ends at 800 rather than 801: the later entry replaces the
    // earlier one.
    GrantRewards(PackedItems("2003&1|2004&5|1012&4|3007&1|2001&2|2005&9|2003&800"));
    Restart();
    EXPECT_EQ(Data().GetGold(), 800);
    EXPECT_EQ(Data().GetParameter1(), 5);
    EXPECT_EQ(Progress().GetRoleAttribute(1012).CurDebris, 4);
    EXPECT_THAT(Progress().GetRoleHasSkin(), ElementsAre(3007));
    EXPECT_EQ(Progress().GetPropCount(RolePropsType::Shield), 5);

    for (const auto& [currency, item] :
         {std::pair(MoneyType::Gold, 2003), {MoneyType::Diamond, 2004}, {MoneyType::Tick, 2005}}) {
        const int all = OwnedCount(item);
        // A refused payment must take nothing, or the exact one after it would fail.
        EXPECT_FALSE(TryPay(currency, all + 1));
        EXPECT_TRUE(TryPay(currency, all));
        EXPECT_EQ(OwnedCount(item), 0);
        Refund(currency, all);
        EXPECT_EQ(OwnedCount(item), all);
    }
}

TEST_F(GoodsTest, EveryItemOfTheCatalogueHasItsIcon) {
    for (const auto& item : Tables().GetPatternPropsList()) EXPECT_TRUE(LoadItemIcon(item.ID)) << item.ID;
}

TEST_F(GoodsTest, ScriptedDrawsComeInOrderAcrossRestartsAndOnlyWhenAskedFor) {
    // Each call builds a new machine, so its place in the script can only come from what is
    // stored.
    const auto machine = [] {
        return Machine(EggType::Egg, "[2000&2]_5", "2000_[2001&1]", "[1000&1006&3],[2000&2003&2]|[3000&3000&1]");
    };
    EXPECT_EQ(machine().MoreReward(EggType::Egg, 10), (EggReward{{"2000", {{2001, 20}}}}));
    EXPECT_EQ(machine().GetSpecialReward(EggType::Egg), (EggReward{{"1000", {{1006, 3}}}, {"2000", {{2003, 2}}}}));
    Restart();
    EXPECT_EQ(machine().GetSpecialReward(EggType::Egg), (EggReward{{"3000", {{3000, 1}}}}));
    EXPECT_TRUE(machine().GetSpecialReward(EggType::Egg).empty());
    EXPECT_EQ(Progress().GetSpecialCount(0), 2);
    EXPECT_EQ(Progress().GetSkinLuckyCount(), 0);
}

TEST_F(GoodsTest, TheTenthSkinEggWithoutASkinTradesOnePickForOne) {
    auto eggs = Machine(EggType::Skin, "[2000&1],[1000&2]_5", "3000_[3000&1]|2000_[2001&1]|1000_[1006&1]");
    EXPECT_EQ(eggs.MoreReward(EggType::Skin, 9).Find("3000"), nullptr);
    const EggReward tenth = eggs.GetReward(EggType::Skin);
    // The outcome holds one pick of 2000 and two of 1000. On the tenth egg the single 2000 gives
    // way to the skin, and both picks of 1000 stay.
    EXPECT_EQ(tenth, (EggReward{{"3000", {{3000, 1}}}, {"1000", {{1006, 2}}}}));
    EXPECT_EQ(Progress().GetSkinLuckyCount(), 0);

    eggs.SaveReward(tenth);
    EXPECT_EQ(eggs.MoreReward(EggType::Skin, 15).Find("3000"), nullptr);
    EXPECT_EQ(Progress().GetSkinLuckyCount(), 0) << "With every skin owned there is nothing to count.";

    // The owned skins are cleared first; with 3000 still owned, the count could be 0 for the
    // reason above.
    Progress().AddRoleSkin(PlayDataManager::kClearList);
    Progress().AddSkinLuckyCount(4);
    Machine(EggType::Skin, "[3000&1]_5", "3000_[3000&1]").GetReward(EggType::Skin);
    EXPECT_EQ(Progress().GetSkinLuckyCount(), 0) << "A drawn skin starts the count again.";
}

TEST_F(GoodsTest, RolesAtTheirHighestLevelLeaveTheDrawsAndThenTheirOutcomesDo) {
    // A category's second list stays unread, also once its first has run dry.
    auto eggs = Machine(EggType::Egg, "[1000&5]_999|[2000&1]_1", "1000_[1000&1],[1006&1]|2000_[2001&1]|1000_[1012&1]");
    Progress().SetMaxLevelRoleID(1000);
    EXPECT_EQ(eggs.GetReward(EggType::Egg), (EggReward{{"1000", {{1006, 5}}}}));
    Progress().SetMaxLevelRoleID(1006);
    // The draw that finds the list of 1000 empty gives nothing. After it that outcome is out, and
    // 2000 is drawn in spite of its weight of 1 against 999.
    EXPECT_TRUE(eggs.GetReward(EggType::Egg).empty());
    EXPECT_EQ(eggs.GetReward(EggType::Egg), (EggReward{{"2000", {{2001, 1}}}}));
}

TEST_F(GoodsTest, AnEggsGrantMultipliesToolsAndGoldAndStopsAtAStrangeCategory) {
    Data().GetSystem<EggSystem>().SaveReward(
        {{"2000", {{2003, 2}, {2004, 2}, {2005, 2}}}, {"1000", {{1006, 2}}}, {"5000", {}}, {"3000", {{3003, 1}}}});
    // Two of 2003 become 400 and two of 2005 become 6, while 2004 and 1006 stay at two. 3003
    // stands behind the strange 5000 and is not granted.
    for (const auto& [item, count] : ItemMap{{2003, 400}, {2004, 2}, {2005, 6}, {1006, 2}, {3003, 0}}) {
        EXPECT_EQ(OwnedCount(item), count) << item;
    }
}

// Rows 1 and 2 are discounts in tenths, which the first two slots of the normal shop carry: 105
// becomes 84 at 8, and 52 at 5 with the half dropped. The rows from 20000 on fill the infinite
// shop.
const std::vector<PatternShopDefine> kShop{{1, "8", "1"},
                                           {2, "5", "1"},
                                           {10000, "2001&3", "5", "2&105"},
                                           {20000, "2000&1", "", "0"},
                                           {20001, "2001&1|2003&50", "", "3", 1},
                                           {20002, "2002&1", "", "0"}};

TEST_F(GoodsTest, TheNormalShopKeepsItsRollAndItsSalesUntilARefresh) {
    const auto prices = [](const std::vector<NormalShop>& slots) {
        std::vector<int> forSale;
        for (const auto& slot : slots) forSale.push_back(slot.IsCanBuy ? ShopSystem::GetPrice(slot) : 0);
        return forSale;
    };
    auto slots = ShopSystem(kShop).GetNormalShopList(RefreshType::Auto, false);
    slots.at(2).IsCanBuy = false;
    ShopSystem(kShop).UpdateSaveNormalShops(slots);
    Restart();

    ShopSystem shop(kShop);
    slots = shop.GetNormalShopList(RefreshType::HandDrive, false);
    EXPECT_THAT(prices(slots), ElementsAre(84, 84, 0, 105, 105, 105, 105, 105));
    EXPECT_THAT(slots.back(), testing::FieldsAre(7, testing::FieldsAre(2001, 3), MoneyType::Gold, 5, 0, 105, true));
    // A forced refresh rolls the discount anew and puts the sold third slot back on sale.
    EXPECT_THAT(prices(shop.GetNormalShopList(RefreshType::HandDrive, true)),
                ElementsAre(52, 52, 105, 105, 105, 105, 105, 105));
}

TEST_F(GoodsTest, TheInfiniteShopWrapsAround) {
    ShopSystem shop(kShop);
    shop.ChangeCurCanBuyInfiniteIndex(6);
    shop.ChangeCurCanBuyInfiniteIndex(1);
    std::vector<int> firstGoods;
    for (const auto& entry : shop.GetInfiniteShopList()) firstGoods.push_back(entry.BaseShops.at(0).Id);
    // Three rows fill eight places, beginning with 20001, the current one.
    EXPECT_THAT(firstGoods, ElementsAre(2001, 2002, 2000, 2001, 2002, 2000, 2001, 2002));
    EXPECT_THAT(shop.GetCurCanBuyInfiniteShop(),
                testing::FieldsAre(testing::SizeIs(2), SpecialType::Box, MoneyType::Video));
}

TEST_F(GoodsTest, CheatsGiveResetAndSwitch) {
    const auto press = [](std::string_view label) {
        const auto& cheats = Data().GetSystem<TestSystem>().TestList;
        const auto cheat = std::ranges::find(cheats, label, &TestItem::Content);
        return cheat == cheats.end() ? -1 : cheat->ClickAction();
    };
    EXPECT_EQ(press("隐藏/显示面板"), 2);
    EXPECT_EQ(press("隐藏/显示面板"), 0);
    EXPECT_EQ(press("连续签到"), 1);

    GrantRewards({{2005, 4}, {1018, 9}, {1006, 2}});
    press("添加金币");
    press("添加钻石");
    press("清空金币");
    press("重置所有道具");
    for (const auto& [item, count] : ItemMap{{2003, 0}, {2004, 100'000}, {2005, 0}, {2000, 0}}) {
        EXPECT_EQ(OwnedCount(item), count) << item;
    }

    press("DeleteAll");
    Restart();
    EXPECT_EQ(OwnedCount(2004), 0);
    // DeleteAll leaves the fragments of 1018 alone; they have a reset of their own, checked after
    // a restart.
    EXPECT_EQ(OwnedCount(1018), 9);
    press("重置碎片(重启)");
    Restart();
    EXPECT_EQ(OwnedCount(1018), 0);
}

}  // namespace
}  // namespace proDrav
