/*
 * Holds the reward tables to the rules that the game relies on and throws at the first broken one,
 * blaming the row or the sheet's header line. The public checks take sheets that ParseSheet has
 * read, split their packed texts at '|', '_', ',' and '&', and pass the items they find to
 * CheckReward, which looks them up in the catalogue. No state is kept between calls. Some counts
 * rest on ParseSheet having refused repeated row IDs.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "bake/tables/rules.h"
#include "data/item_ids.h"
#include "data/packed_text.h"

namespace bake::tables {
namespace {

using namespace proDrav;

constexpr int kMaxSkinGrade = 3;
constexpr int kEggKinds = 2;
constexpr int kDiscountTables = 2;
constexpr int kFullPrice = 10;
constexpr int kFirstNormalGood = 10000;
constexpr int kFirstInfiniteEntry = 20000;
constexpr int kShopIdEnd = 30000;
constexpr std::size_t kBoxItems = 3;
constexpr int kSignInDays = 7;

// The order that CheckCatalogue demands of the rows: the box, the roles, the range from
// SelfHelpNeedle to EggTick with both ends, then the skins.
std::vector<int> CatalogueIds() {
    std::vector<int> ids{ToId(RolePropsType::Box)};
    for (int role = 0; role < kRoleCount; ++role) ids.push_back(RoleIdOf(role));
    for (int id = ToId(RolePropsType::SelfHelpNeedle); id <= ToId(RolePropsType::EggTick); ++id) ids.push_back(id);
    for (int skin = 0; skin < kSkinCount; ++skin) ids.push_back(SkinIdOf(skin));
    return ids;
}

// Find gives null for an unknown id. The box is refused although it has a catalogue row of its
// own.
void CheckReward(const SourceLine& at, int id, int count, const Catalogue& catalogue) {
    at.Require(id != ToId(RolePropsType::Box) && catalogue.Find(id), fmt::format("{} is no item to give", id));
    at.Require(count > 0, "a count must be above 0");
}

/// Checks "item&count|..." and returns the ids.
std::set<int> CheckRewards(const SourceLine& at, std::string_view text, const Catalogue& catalogue) {
    std::set<int> ids;
    for (const auto& entry : SplitPacked(text, '|')) {
        const auto reward = at.Ints(entry, '&', 2);
        CheckReward(at, reward[0], reward[1], catalogue);
        // With repeats refused, the size of the returned set is also the number of entries, which
        // CheckNormalGood and CheckBox build on.
        at.Require(ids.insert(reward[0]).second, "an item is listed twice");
    }
    at.Require(!ids.empty(), "the row gives nothing");
    return ids;
}

/// The gacha finds fragment and skin outcomes by searching their text for the category.
void CheckEggNumber(const SourceLine& at, int number) {
    // The digits are searched, not compared as a whole: 1000, 21000 and 30005 are refused, while
    // 999 and 2000 pass.
    const auto digits = std::to_string(number);
    at.Require(number > 0, "a count or weight must be above 0");
    at.Require(digits.find("1000") == std::string::npos && digits.find("3000") == std::string::npos,
               "a count or weight must not contain 1000 or 3000");
}

void CheckEggItem(const SourceLine& at, int category, int id, int number, const Catalogue& catalogue) {
    CheckEggNumber(at, number);
    CheckReward(at, id, number, catalogue);
    // Taking off the remainder rounds the id down to a multiple of kCategoryWidth, and that
    // multiple must be the category it is listed under.
    at.Require(id - id % kCategoryWidth == category, fmt::format("{} is not in category {}", id, category));
}

/// Returns the categories that have a list.
std::set<int> CheckEggLists(const Row<PatternEggDefine>& egg, const Catalogue& catalogue) {
    std::set<int> categories;
    const auto text = WithoutBrackets(egg.Weight);
    for (const auto& list : SplitPacked(text, '|')) {
        // One list reads category_id&number,id&number and '|' parts the lists.
        const auto halves = egg.at.Parts(list, '_', 2);
        const int category = egg.at.Int(halves[0]);
        egg.at.Require(categories.insert(category).second, "a category has two lists");
        // A set counts a repeated id once, so a repeat cannot stand in for a role or skin that is
        // missing. CheckEggItem ties each id to the catalogue and to this category before it is
        // counted.
        std::set<int> ids;
        for (const auto& pair : SplitPacked(halves[1], ',')) {
            const auto item = egg.at.Ints(pair, '&', 2);
            CheckEggItem(egg.at, category, item[0], item[1], catalogue);
            ids.insert(item[0]);
        }
        // An outcome is only retired once every role or skin of the catalogue has dropped out of a list.
        egg.at.Require(!IsRoleFragment(category) || ids.size() == kRoleCount, "the list must hold every role");
        egg.at.Require(!IsBomSkin(category) || ids.size() == kSkinCount, "the list must hold every skin");
    }
    return categories;
}

void CheckEgg(const Row<PatternEggDefine>& egg, const Catalogue& catalogue) {
    // The lists come first, because the outcomes below may name only categories that have one.
    const auto categories = CheckEggLists(egg, catalogue);
    const auto outcomes = WithoutBrackets(egg.Content);
    egg.at.Require(!outcomes.empty(), "the egg has no outcome");
    for (const auto& outcome : SplitPacked(outcomes, '|')) {
        // An outcome reads category&picks,category&picks_weight. Picks and weight stand in the
        // same text as the categories, so both go through CheckEggNumber.
        const auto halves = egg.at.Parts(outcome, '_', 2);
        CheckEggNumber(egg.at, egg.at.Int(halves[1]));
        for (const auto& pair : SplitPacked(halves[0], ',')) {
            const auto picks = egg.at.Ints(pair, '&', 2);
            egg.at.Require(categories.contains(picks[0]), "an outcome's category has no item list");
            CheckEggNumber(egg.at, picks[1]);
        }
    }
    // Draws are parted by '|' and hold category&id&number triples. They name their items outright,
    // so a category used here needs no list in Weight.
    const auto scripted = WithoutBrackets(egg.Special);
    for (const auto& draw : SplitPacked(scripted, '|')) {
        for (const auto& triple : SplitPacked(draw, ',')) {
            const auto item = egg.at.Ints(triple, '&', 3);
            CheckEggItem(egg.at, item[0], item[1], item[2], catalogue);
        }
    }
}

void CheckDiscounts(const Row<PatternShopDefine>& row) {
    // The number of discounts sets how many weights are needed: Content 9|8|5 demands three
    // integers in Weight, and two or four fail in Ints.
    const std::size_t count = SplitPacked(row.Content, '|').size();
    for (const int tenths : row.at.Ints(row.Content, '|', count)) {
        row.at.Require(tenths > 0 && tenths < kFullPrice, "a discount is 1 to 9 tenths of the price");
    }
    for (const int weight : row.at.Ints(row.Weight, '|', count)) row.at.Require(weight > 0, "a weight must be above 0");
}

void CheckNormalGood(const Row<PatternShopDefine>& row, const Catalogue& catalogue) {
    // CheckRewards accepts several items, so it is the size of its set that holds a good to one.
    row.at.Require(CheckRewards(row.at, row.Content, catalogue).size() == 1, "a good is one item");
    // Money is a pair of kind and amount here, whereas CheckInfiniteEntry expects the kind alone.
    const auto price = row.at.Ints(row.Money, '&', 2);
    row.at.Require(price[0] == ToId(MoneyType::Gold) || price[0] == ToId(MoneyType::Diamond),
                   "a good costs gold or diamonds");
    row.at.Require(price[1] > 0 && row.at.Int(row.Weight) > 0, "price and weight must be above 0");
}

void CheckInfiniteEntry(const Row<PatternShopDefine>& row, const Catalogue& catalogue) {
    CheckRewards(row.at, row.Content, catalogue);
    const int money = row.at.Int(row.Money);
    row.at.Require(money == ToId(MoneyType::Free) || money == ToId(MoneyType::Video), "an entry is free or a video's");
    row.at.Require(row.Special == 0 || row.Special == 1, "Special is 0 or 1");
}

/// Checks a group's tiers against the points that its tasks pay, and returns how many there are.
std::size_t CheckTiers(const Sheet<PatternTaskListDefine>& tasks, GameOtherType group, const Catalogue& catalogue) {
    // The tier row lies in the same sheet as the tasks. Fail does not return, so row is not null
    // after the next line.
    const auto* row = tasks.Find(TierRowOf(group));
    if (!row) tasks.at.Fail(fmt::format("the tier row {} is missing", TierRowOf(group)));
    const auto tiers = SplitPacked(row->Content, '|');
    row->at.Require(!tiers.empty() && tiers.size() <= PatternTaskListDefine::kMaxTiers,
                    "a group has one to five tiers");
    // The points of the tier before, starting at 0 so that the first tier needs at least 1. As
    // tiers must rise, the loop leaves the highest need here.
    int needed = 0;
    for (const auto& text : tiers) {
        const auto tier = row->at.Ints(text, '&', 3);
        row->at.Require(tier[0] > needed, "each tier must need more points than the one before");
        CheckReward(row->at, tier[1], tier[2], catalogue);
        needed = tier[0];
    }
    // What the group's tasks pay is taken off the last tier's need. With a last tier of 100, tasks
    // paying 40, 30 and 30 leave 0 and pass, while 40, 30 and 20 leave 10 and fail.
    for (const auto& task : tasks.rows) {
        if (TaskGroupOf(task.ID) == group) needed -= task.RewardCount;
    }
    row->at.Require(needed <= 0, "the group's tasks cannot reach the last tier without a video");
    return tiers.size();
}

}  // namespace

// Compares row by row up to the shorter length first, so a missing or misplaced item is blamed on
// the first row out of step. The sizes are compared afterwards, which catches rows that are
// missing or left over at the end.
void CheckCatalogue(const Catalogue& catalogue) {
    const auto ids = CatalogueIds();
    for (std::size_t index = 0; index < std::min(ids.size(), catalogue.rows.size()); ++index) {
        const auto& row = catalogue.rows[index];
        row.at.Require(row.ID == ids[index], fmt::format("item {} belongs here", ids[index]));
        row.at.Require(!IsBomSkin(row.ID) || (row.ExtendValue1 >= 1 && row.ExtendValue1 <= kMaxSkinGrade),
                       "a skin's grade is 1 to 3");
    }
    catalogue.at.Require(catalogue.rows.size() == ids.size(), fmt::format("there must be {} items", ids.size()));
}

// Eggs 0 and 1 must exist. Further eggs are allowed and are checked just the same.
void CheckEggs(const Sheet<PatternEggDefine>& eggs, const Catalogue& catalogue) {
    for (int id = 0; id < kEggKinds; ++id) eggs.at.Require(eggs.Find(id), fmt::format("egg {} is missing", id));
    for (const auto& egg : eggs.rows) CheckEgg(egg, catalogue);
}

// The ID decides which rules a row must meet: 1 and 2 are discount tables, 10000 to 19999 normal
// goods and 20000 to 29999 infinite entries. Other IDs, such as 0 or 3, end in the last branch and
// fail there.
void CheckShop(const Sheet<PatternShopDefine>& shop, const Catalogue& catalogue) {
    int discountTables = 0;
    bool hasGood = false;
    bool hasVideoEntry = false;
    for (const auto& row : shop.rows) {
        if (row.ID >= 1 && row.ID <= kDiscountTables) {
            CheckDiscounts(row);
            ++discountTables;
        } else if (row.ID >= kFirstNormalGood && row.ID < kFirstInfiniteEntry) {
            CheckNormalGood(row, catalogue);
            hasGood = true;
        } else {
            row.at.Require(row.ID >= kFirstInfiniteEntry && row.ID < kShopIdEnd, "the ID belongs to no shop");
            CheckInfiniteEntry(row, catalogue);
            hasVideoEntry |= row.at.Int(row.Money) == ToId(MoneyType::Video);
        }
    }
    // A count of two proves that rows 1 and 2 are both there, since ParseSheet refuses a second
    // row with the same ID.
    shop.at.Require(discountTables == kDiscountTables && hasGood, "the shop needs rows 1, 2 and a normal good");
    shop.at.Require(hasVideoEntry, "without a video entry the endless shop gives everything away");
}

void CheckBox(const Sheet<PatternGameListDefine>& game, const Catalogue& catalogue) {
    const auto* box = game.Find(ToId(GameOtherType::Box));
    if (!box) game.at.Fail("the box row 30000 is missing");
    // Repeats are refused, so three ids mean three different items.
    box->at.Require(CheckRewards(box->at, box->Content, catalogue).size() == kBoxItems, "the box holds three items");
}

void CheckSignIn(const Sheet<PatternSignListDefine>& days, const Catalogue& catalogue) {
    days.at.Require(std::ssize(days.rows) == kSignInDays, "the run has seven days");
    // The expected ID moves on by one with each row, so the rows must stand in day order without a
    // gap.
    int id = ToId(GameOtherType::Sign);
    for (const auto& day : days.rows) {
        day.at.Require(day.ID == id++, "days count up from 30001");
        CheckReward(day.at, day.Reward, day.RewardCount, catalogue);
    }
}

void CheckTasks(const Sheet<PatternTaskListDefine>& tasks, const Catalogue& catalogue) {
    for (const auto& task : tasks.rows) {
        // The two tier rows are not tasks and would break the rules below. CheckTiers reads them
        // afterwards.
        if (task.ID == TierRowOf(GameOtherType::DayTask) || task.ID == TierRowOf(GameOtherType::WeekTask)) continue;
        task.at.Require(TaskGroupOf(task.ID) != GameOtherType::None, "the ID belongs to no task group");
        // Both ends of the range are allowed, and TaskTrapCount is shut out separately.
        task.at.Require(task.TaskType >= ToId(GameOtherType::TaskLoginCount) &&
                            task.TaskType <= ToId(GameOtherType::TaskBuyCount) &&
                            task.TaskType != ToId(GameOtherType::TaskTrapCount),
                        "play never raises this counter");
        // A task may pay 0 points, but then it adds nothing to what CheckTiers sums up.
        task.at.Require(task.TaskCount > 0 && task.RewardCount >= 0,
                        "TaskCount must be above 0, RewardCount not below");
    }
    const std::size_t dayTiers = CheckTiers(tasks, GameOtherType::DayTask, catalogue);
    tasks.at.Require(CheckTiers(tasks, GameOtherType::WeekTask, catalogue) == dayTiers,
                     "day and week need equally many tiers");
}

}  // namespace bake::tables
