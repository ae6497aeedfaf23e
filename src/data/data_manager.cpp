/*
 * Sets up the game's data and systems, and keeps the listeners for money and two further values.
 * `Init` builds the systems in the order of their dependencies and only then fills `m_gameData`,
 * which also opens registration. The register and unregister pairs pass the callback on to their
 * event and mostly log what was refused.
 */
#include "data/data_manager.h"

#include "data/bin_data_reader.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "systems/egg_system.h"
#include "systems/game_config_system.h"
#include "systems/running_match.h"
#include "systems/section_system.h"
#include "systems/settlement_system.h"
#include "systems/shop_system.h"
#include "systems/sign_system.h"
#include "systems/task_system.h"
#include "systems/test_system.h"

namespace proDrav {
namespace {

// Stands for each refusal alike: a listener that came too early, or one that the event did not add
// or remove.
void LogIgnored(std::string_view operation, std::string_view list) {
    engine::Log("UIManager {} {} is null or has Key", operation, list);
}

}  // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::Init() {
    GH.Init();
    CreateSystems();
    // Filled after the systems, so a listener that a system registers in its constructor is
    // refused.
    m_gameData.emplace();
    CurLevel = engine::Prefs::GetInt("CurLevel");
}

template <class System, class... Args>
System& DataManager::AddSystem(Args&&... args) {
    // Stored under the name of its type: adding the same type again replaces the former system and
    // destroys it, so references to that one end there.
    m_systemData[System::kName] = std::make_unique<System>(std::forward<Args>(args)...);
    return GetSystem<System>();
}

// The order matters: SectionSystem takes the settlement system, and TestSystem takes sign, tasks
// and sections, so those have to exist first. The table lists may be passed by reference, since
// the table service keeps them for the run.
void DataManager::CreateSystems() {
    AddSystem<ShopSystem>(Tables().GetPatternShopList());
    AddSystem<EggSystem>(Tables().GetPatternEggList(), Tables().GetPatternPropsList());
    // `ReadRunningMatch` is handed over as a function and not called here.
    auto& settlement = AddSystem<SettlementSystem>(Tables().GetPatternSettlementMsgList(), ReadRunningMatch);
    AddSystem<GameConfigSystem>();
    auto& sections = AddSystem<SectionSystem>(Tables().GetPatternSectionList(), settlement);
    auto& sign = AddSystem<SignSystem>();
    auto& tasks = AddSystem<TaskSystem>(Tables().GetPatternTaskList());
    AddSystem<TestSystem>(sign, tasks, sections);
}

// Listeners are refused before `Init`, that is, while there are no character rows.
void DataManager::RegisterMoneyChange(const MyMoneyChange& callback) {
    // Before `Init` the short circuit keeps `Add` from being called at all.
    if (!m_gameData || !m_MyMoneyChangeEvent.Add(callback)) LogIgnored("__RegisterMoneyChange", "m_dicMoneyChange");
}

// Removal does not depend on `m_gameData`, so it works at any time.
void DataManager::UnregisterMoneyChange(const MyMoneyChange& callback) {
    if (!m_MyMoneyChangeEvent.Remove(callback)) LogIgnored("__UnregisterMoneyChange", "m_dicMoneyChange");
}

void DataManager::RegisterParameter1Change(const MyParameter1Change& callback) {
    if (m_gameData) m_MyParameter1ChangeEvent.Add(callback);
}

void DataManager::UnregisterParameter1Change(const MyParameter1Change& callback) {
    // The log calls this event KeyChange.
    if (!m_MyParameter1ChangeEvent.Remove(callback)) LogIgnored("__UnregisterKeyChange", "m_dicKeyChange");
}

// Appears in the log as CrownChange, so search for that name when a listener is missing.
void DataManager::RegisterParameter2Change(const MyParameter2Change& callback) {
    if (!m_gameData || !m_MyParameter2ChangeEvent.Add(callback))
        LogIgnored("__RegisterCrownChange", "m_dicCrownChange");
}

void DataManager::UnregisterParameter2Change(const MyParameter2Change& callback) {
    if (!m_MyParameter2ChangeEvent.Remove(callback)) LogIgnored("__UnregisterCrownChange", "m_dicCrownChange");
}

}  // namespace proDrav
