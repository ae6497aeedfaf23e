/*
 * Keeps four numbers in memory and writes their changes through to the stored preferences. Init
 * must run first: until then the balances read 0, and a save would put those zeros over the stored
 * values. Income and spends change the balance, then raise the owner's event, then save, so
 * listeners already read the new balance from memory.
 */
#include "data/gold_handle.h"

#include <fmt/core.h>

#include <cmath>

#include "data/data_manager.h"
#include "data/saturating.h"
#include "engine/storage/prefs.h"

namespace proDrav {
namespace {

constexpr float kTenThousand = 1e4f;
constexpr float kHundredMillion = 1e8f;

}  // namespace

void GoldHandle::Balance::Set(int amount) {
    value = amount;
    Save();
}

void GoldHandle::Balance::Save() const { engine::Prefs::SetInt(key, value); }

// The sum stops at the int limits instead of wrapping. Only a spend can be refused: with 100 held,
// -150 gives -50 and false, while income is applied even if the balance stays below 0.
bool GoldHandle::Balance::Change(int amount) {
    const int changed = SaturatingAdd(value, amount);
    if (amount < 0 && changed < 0) return false;
    value = changed;
    return true;
}

void GoldHandle::Init() {
    for (Balance* balance : {&m_myMoney, &m_myBest, &m_myParameter1, &m_myParameter2}) {
        balance->value = engine::Prefs::GetInt(balance->key);
    }
}

void GoldHandle::SetGold(int gold) {
    m_myMoney.value = gold;
    SaveMoneyData();
}

void GoldHandle::SetBest(int source) { m_myBest.Set(source); }

void GoldHandle::SetParameter1(int num) {
    m_myParameter1.value = num;
    m_owner.InvokeParameter1Change(num);
    m_myParameter1.Save();
}

void GoldHandle::SetParameter2(int num) {
    m_myParameter2.value = num;
    m_owner.InvokeParameter2Change(num);
    m_myParameter2.Save();
}

// The best score is left out, as SetBest writes it on its own.
void GoldHandle::SaveMoneyData() const {
    for (const Balance* balance : {&m_myMoney, &m_myParameter1, &m_myParameter2}) balance->Save();
}

bool GoldHandle::IncomeExpensesMoney(int money) {
    const bool applied = m_myMoney.Change(money);
    m_owner.InvokeMoneyChange(CountStringGold(GetGold()));
    if (applied) m_myMoney.Save();
    return applied;
}

bool GoldHandle::IncomeExpensesParameter1(int money) {
    const bool applied = m_myParameter1.Change(money);
    m_owner.InvokeParameter1Change(GetParameter1());
    if (applied) m_myParameter1.Save();
    return applied;
}

bool GoldHandle::IncomeExpensesParameter2(int money) {
    const bool applied = m_myParameter2.Change(money);
    m_owner.InvokeParameter2Change(GetParameter2());
    if (applied) m_myParameter2.Save();
    return applied;
}

// Negative amounts fall under the first test and are printed in full. Above it, 12345 becomes
// 1.2345 units, then 123.45 hundredths, rounded to 123, and so "1.23W".
std::string GoldHandle::CountStringGold(int money) {
    const auto amount = static_cast<float>(money);
    if (amount < kTenThousand) return std::to_string(money);
    const bool isHuge = amount >= kHundredMillion;
    const double units = amount / (isHuge ? kHundredMillion : kTenThousand);
    return fmt::format("{}{}", std::nearbyint(units * 100) / 100, isHuge ? 'Y' : 'W');
}

}  // namespace proDrav
