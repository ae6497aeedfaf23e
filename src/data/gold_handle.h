#pragma once

#include <string>
#include <string_view>

namespace proDrav {

class DataManager;

/// The balances of gold, diamonds (parameter 1) and a third currency (parameter 2), and the best score, mirrored in
/// the stored preferences. DataManager owns it; the rest of the game goes through DataManager.
class GoldHandle {
public:
    /// Changes are announced through `owner`'s events.
    explicit GoldHandle(DataManager& owner) : m_owner(owner) {}

    /// Reads the stored values.
    void Init();

    int GetGold() const { return m_myMoney.value; }
    int GetBest() const { return m_myBest.value; }
    int GetParameter1() const { return m_myParameter1.value; }
    int GetParameter2() const { return m_myParameter2.value; }

    void SetGold(int gold);
    void SetBest(int source);
    void SetParameter1(int num);
    void SetParameter2(int num);
    void SaveMoneyData() const;

    bool IncomeExpensesMoney(int money);
    bool IncomeExpensesParameter1(int money);
    bool IncomeExpensesParameter2(int money);

    static std::string CountStringGold(int money);

private:
    struct Balance {
        void Set(int amount);
        void Save() const;
        /// False, with nothing changed, for a spend that the balance does not cover.
        bool Change(int amount);

        std::string_view key;
        int value = 0;
    };

    DataManager& m_owner;
    Balance m_myMoney{"MyMoney"};
    Balance m_myBest{"MyBest"};
    Balance m_myParameter1{"MyParameter1"};
    Balance m_myParameter2{"MyParameter2"};
};

}  // namespace proDrav
