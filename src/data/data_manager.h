#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/game_data.h"
#include "data/gold_handle.h"
#include "data/play_data_manager.h"
#include "engine/core/event.h"
#include "engine/core/run_local.h"

namespace proDrav {

class BaseSystem;
class MainMono;

/// The one way to the player's data: currencies, stored progress, character rows and the eight progression systems.
/// There is one per run; the root component initialises it, and nothing but `SaveKey` is usable before that.
class DataManager {
public:
    /// Gets the new balance as money text.
    using MyMoneyChange = engine::Callback<const std::string&>;
    using MyParameter1Change = engine::Callback<int>;
    using MyParameter2Change = engine::Callback<int>;

    /// The prefix of every save file's name.
    static constexpr std::string_view SaveKey = "UserId";

    static DataManager& Instance() { return engine::RunLocal<DataManager>(); }

    DataManager();
    ~DataManager();

    void SetComponent(engine::Ref<MainMono> com) { Com = com; }
    void Init();
    void RemoveAtAll() {}

    PlayDataManager& RoleManager() { return m_roleManager; }
    const proDrav::GameData& GameData() const { return m_gameData.value(); }

    template <class System>
    System& GetSystem() const {
        return static_cast<System&>(*m_systemData.at(System::kName));
    }

    // Parameter 1 is diamonds; parameter 2 is a third currency.
    int GetGold() const { return GH.GetGold(); }
    int GetParameter1() const { return GH.GetParameter1(); }
    int GetParameter2() const { return GH.GetParameter2(); }
    int GetBest() const { return GH.GetBest(); }

    /// Unlike the other currencies' setters, raises no event.
    void SetGold(int gold) { GH.SetGold(gold); }
    void SetParameter1(int num) { GH.SetParameter1(num); }
    void SetParameter2(int num) { GH.SetParameter2(num); }
    void SetBest(int source) { GH.SetBest(source); }
    void SaveMoneyData() const { GH.SaveMoneyData(); }

    // Income, or a spend when negative. A spend beyond the balance gives false; the event is raised either way.
    bool IncomeExpensesMoney(int money) { return GH.IncomeExpensesMoney(money); }
    bool IncomeExpensesParameter1(int money) { return GH.IncomeExpensesParameter1(money); }
    bool IncomeExpensesParameter2(int money) { return GH.IncomeExpensesParameter2(money); }

    /// The money text of an amount: "9999", "1.5W" for ten thousands, "1.23Y" for hundred millions.
    static std::string CountStringGold(int money) { return GoldHandle::CountStringGold(money); }
    std::string GetStrGold() const { return CountStringGold(GetGold()); }

    void RegisterMoneyChange(const MyMoneyChange& callback);
    void UnregisterMoneyChange(const MyMoneyChange& callback);
    void InvokeMoneyChange(const std::string& text) const { m_MyMoneyChangeEvent.Raise(text); }
    void RegisterParameter1Change(const MyParameter1Change& callback);
    void UnregisterParameter1Change(const MyParameter1Change& callback);
    void InvokeParameter1Change(int balance) const { m_MyParameter1ChangeEvent.Raise(balance); }
    void RegisterParameter2Change(const MyParameter2Change& callback);
    void UnregisterParameter2Change(const MyParameter2Change& callback);
    void InvokeParameter2Change(int balance) const { m_MyParameter2ChangeEvent.Raise(balance); }

    engine::Ref<MainMono> Com;
    /// The stored "CurLevel", as it was at `Init`.
    int CurLevel = 0;

private:
    template <class System, class... Args>
    System& AddSystem(Args&&... args);
    void CreateSystems();

    GoldHandle GH{*this};
    PlayDataManager m_roleManager;
    std::optional<proDrav::GameData> m_gameData;
    std::map<std::string_view, std::unique_ptr<BaseSystem>> m_systemData;
    engine::Event<const std::string&> m_MyMoneyChangeEvent;
    engine::Event<int> m_MyParameter1ChangeEvent;
    engine::Event<int> m_MyParameter2ChangeEvent;
};

inline DataManager& Data() { return DataManager::Instance(); }
inline PlayDataManager& Progress() { return Data().RoleManager(); }

}  // namespace proDrav
