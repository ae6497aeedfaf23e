/*
 * Routes an item ID to the place where its kind is stored, for granting, counting and paying
 * alike. Paying is a grant of a negative count, made only after the owned count has been compared
 * with the price. GrantReward and OwnedCount test the kinds in the same order, and a new kind
 * needs a branch in both.
 */
#include "systems/rewards.h"

#include <optional>

#include "data/data_manager.h"
#include "data/saturating.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

std::optional<int> ItemOf(MoneyType currency) {
    switch (currency) {
        case MoneyType::Gold: return ToId(RolePropsType::Gold);
        case MoneyType::Diamond: return ToId(RolePropsType::Diamond);
        case MoneyType::Tick: return ToId(RolePropsType::EggTick);
        // No item means no charge: TryPay then succeeds and Refund gives nothing back.
        default: return std::nullopt;
    }
}

}  // namespace

void GrantReward(int itemId, int count) {
    auto& progress = Progress();
    const auto type = static_cast<RolePropsType>(itemId);
    if (type == RolePropsType::Gold) {
        Data().IncomeExpensesMoney(count);
    } else if (type == RolePropsType::Diamond) {
        Data().IncomeExpensesParameter1(count);
    } else if (IsRoleFragment(itemId)) {
        auto& role = progress.GetRoleAttribute(itemId);
        role.CurDebris = SaturatingAdd(role.CurDebris, count);
        progress.UpdateRoleAttribute(itemId, role);
    } else if (IsBomSkin(itemId)) {
        // A skin is owned or not, so the count is ignored here.
        progress.AddRoleSkin(itemId);
    } else {
        progress.AddPropCount(type, count);
    }
}

void GrantRewards(const ItemMap& items) {
    for (const auto& [id, count] : items) GrantReward(id, count);
}

int OwnedCount(int itemId) {
    auto& progress = Progress();
    const auto type = static_cast<RolePropsType>(itemId);
    if (type == RolePropsType::Gold) return Data().GetGold();
    if (type == RolePropsType::Diamond) return Data().GetParameter1();
    if (IsRoleFragment(itemId)) return progress.GetRoleAttribute(itemId).CurDebris;
    if (IsBomSkin(itemId)) return progress.IsRoleHasSkin(itemId) ? 1 : 0;
    return progress.GetPropCount(type);
}

bool TryPay(MoneyType currency, int price) {
    const auto item = ItemOf(currency);
    if (!item) return true;
    // A negative price is refused because its negation below would add to the balance. It also
    // means that the negation can't overflow.
    if (price < 0 || OwnedCount(*item) < price) return false;
    GrantReward(*item, -price);
    return true;
}

void Refund(MoneyType currency, int price) {
    if (const auto item = ItemOf(currency)) GrantReward(*item, price);
}

std::shared_ptr<engine::Texture> LoadItemIcon(int itemId) {
    // Picture names count from 1, the index from 0: index 0 loads BombType1.
    const std::string path = IsBomSkin(itemId) ? "Bomb/BombType/BombType" + std::to_string(BombIndexOf(itemId) + 1)
                                               : "Panel/UI/Tool/t_" + std::to_string(itemId);
    return Tools().ResourcesLoadTexture(path);
}

}  // namespace proDrav
