/*
 * Loads configuration tables on demand and hands out their rows. Every getter goes through `Rows`,
 * which finds the table's slot in `m_slots` and fills it on first use through `GetDataReader`. The
 * getters then return the whole list, one row by position through `At`, or one row by ID through
 * `FindById`. A table that cannot be read ends in `FailTable`, which throws a fatal error.
 */
#include "data/bin_data_reader.h"

#include <algorithm>
#include <string>

#include "data/tables/table_reader.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "framework/res_manager.h"

namespace proDrav {
namespace {

template <class Record>
const Record& At(const std::vector<Record>& rows, int index) {
    // A negative index becomes a huge one in the cast, so `at` throws for it as well.
    return rows.at(static_cast<std::size_t>(index));
}

// Searches from the front, so the cost grows with the table and the first of several equal IDs
// wins. The result points into the kept rows.
template <class Record, class Id>
const Record* FindById(const std::vector<Record>& rows, Id id) {
    const auto row = std::ranges::find_if(rows, [id](const Record& record) { return record.ID == id; });
    return row == rows.end() ? nullptr : &*row;
}

// Builds two messages from one failure: an English one with the technical reason and one in the
// player's language.
[[noreturn]] void FailTable(std::string_view name, std::string_view reason, std::string_view reasonForPlayer) {
    throw engine::FatalError(fmt::format("The configuration table {} cannot be read: {}", name, reason),
                             fmt::format("无法读取配置表 {}：{}。", name, reasonForPlayer));
}

}  // namespace

// Both failures look the same to the caller; a wrong header also leaves a warning in the log.
std::optional<TableReader> BinDataReader::GetDataReader(std::string_view dataConfigName) {
    auto bytes = ResManager::Instance().LoadDataConfig(std::string(kTableFolder).append(dataConfigName));
    if (!bytes) return std::nullopt;
    // The reader takes over the loaded bytes, so they live as long as it does.
    TableReader reader(std::move(*bytes));
    if (!reader.ReadHeader()) {
        engine::LogWarning("#BinDataReader#Combine file corrupted!");
        return std::nullopt;
    }
    // The header has been consumed, so the caller can go straight on to the rows.
    return reader;
}

// The table type picks the slot, the resource name and the record type, so a new table needs a
// slot in `m_slots` and a getter. The template is defined here, which is why the getters that use
// it are too.
template <class Table>
const std::vector<RecordOf<Table>>& BinDataReader::Rows() {
    auto& slot = std::get<std::optional<Table>>(m_slots);
    // From the second request on, no resource is touched.
    if (slot) return RowsOf(*slot);

    // The rows are read straight into the slot, so the returned reference points at the kept table
    // and not at a local copy.
    auto& rows = RowsOf(slot.emplace());
    auto reader = GetDataReader(Table::kName);
    if (!reader) FailTable(Table::kName, "it is missing, or of another format", "文件缺失或格式不符");
    try {
        reader->ReadRows(rows);
    } catch (const TableReadError& error) {
        // Adds the name of the table, so that the message tells which one is damaged.
        FailTable(Table::kName, error.what(), fmt::format("内容有误（{}）", error.what()));
    }
    return rows;
}

void BinDataReader::ReadAll() {
    // The slots serve only for their types: each one's `value_type` names the table to read. A
    // table added to `m_slots` is therefore covered without a change here, and one that is already
    // read costs nothing.
    std::apply([this](const auto&... slot) { (Rows<typename std::decay_t<decltype(slot)>::value_type>(), ...); },
               m_slots);
}

// The list getters return the kept rows themselves, in the order of the table. The reference may
// be held for the run.
const std::vector<CharacterProperty>& BinDataReader::GetCharacterPropertyDataList() {
    return Rows<CharacterPropertyData>();
}

const std::vector<WeaponConfigDefine>& BinDataReader::GetXunBaoConfigList() { return Rows<DataConfig_WeaponData>(); }

const std::vector<MapGreateInfo>& BinDataReader::GetMapGreateDataList() { return Rows<MapGreateData>(); }

const std::vector<StandardInfo>& BinDataReader::GetPatternStandardInfoList() { return Rows<PatternStandardInfo>(); }

const std::vector<TeamSportsInfo>& BinDataReader::GetPatternTeamSportsInfoList() {
    return Rows<PatternTeamSportsInfo>();
}

const std::vector<ClassicalInfo>& BinDataReader::GetPatternClassicalInfoList() { return Rows<PatternClassicalInfo>(); }

const std::vector<PersonalInfo>& BinDataReader::GetPatternPersonalInfoList() { return Rows<PatternPersonalInfo>(); }

const std::vector<PropsGenerateTableDefine>& BinDataReader::GetPropsGenerateList() { return Rows<PropsGenerate>(); }

const std::vector<PatternEggDefine>& BinDataReader::GetPatternEggList() { return Rows<PatternEgg>(); }

const std::vector<PatternPropsDefine>& BinDataReader::GetPatternPropsList() { return Rows<PatternProps>(); }

const std::vector<PatternShopDefine>& BinDataReader::GetPatternShopList() { return Rows<PatternShop>(); }

const std::vector<PatternSettlement>& BinDataReader::GetPatternSettlementMsgList() {
    return Rows<PatternSettlementMsg>();
}

const std::vector<PatternSectionListDefine>& BinDataReader::GetPatternSectionList() { return Rows<PatternSection>(); }

const std::vector<PatternSignListDefine>& BinDataReader::GetPatternSignList() { return Rows<PatternSign>(); }

const std::vector<PatternTaskListDefine>& BinDataReader::GetPatternTaskList() { return Rows<PatternTask>(); }

// The getters by position count from 0 in the order of the table and do not look at the rows' IDs.
const CharacterProperty& BinDataReader::GetCharacterPropertyData(int index) {
    return At(Rows<CharacterPropertyData>(), index);
}

const WeaponConfigDefine& BinDataReader::GetXunBaoConfigData(int index) {
    return At(Rows<DataConfig_WeaponData>(), index);
}

const MapGreateInfo& BinDataReader::GetMapGreateData(int index) { return At(Rows<MapGreateData>(), index); }

const StandardInfo& BinDataReader::GetPatternStandardInfo(int index) { return At(Rows<PatternStandardInfo>(), index); }

const TeamSportsInfo& BinDataReader::GetPatternTeamSportsInfo(int index) {
    return At(Rows<PatternTeamSportsInfo>(), index);
}

const ClassicalInfo& BinDataReader::GetPatternClassicalInfo(int index) {
    return At(Rows<PatternClassicalInfo>(), index);
}

const PersonalInfo& BinDataReader::GetPatternPersonalInfo(int index) { return At(Rows<PatternPersonalInfo>(), index); }

const PropsGenerateTableDefine& BinDataReader::GetPropsGenerate(int index) { return At(Rows<PropsGenerate>(), index); }

const PatternEggDefine& BinDataReader::GetPatternEgg(int index) { return At(Rows<PatternEgg>(), index); }

// The getters by ID return null for an unknown ID, so callers have to check before they use the
// row.
const PatternPropsDefine* BinDataReader::GetPatternProps(int id) { return FindById(Rows<PatternProps>(), id); }

const PatternShopDefine* BinDataReader::GetPatternShop(int id) { return FindById(Rows<PatternShop>(), id); }

// The one table here that is searched by a text ID.
const PatternSettlement* BinDataReader::GetPatternSettlementMsg(std::string_view id) {
    return FindById(Rows<PatternSettlementMsg>(), id);
}

// This table is reached by ID only; it has no getter for its whole list.
const PatternGameListDefine* BinDataReader::GetPatternGame(int id) { return FindById(Rows<PatternGame>(), id); }

const PatternSectionListDefine* BinDataReader::GetPatternSection(int id) {
    return FindById(Rows<PatternSection>(), id);
}

const PatternSignListDefine* BinDataReader::GetPatternSign(int id) { return FindById(Rows<PatternSign>(), id); }

}  // namespace proDrav
