/*
 * Gives generic code one shape for every table: a static name and a single vector. `RowsOf`
 * reaches the vector whatever it is called, and `RecordOf` derives the row type from it.
 */
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/records.h"

/// The sixteen configuration tables: each is a resource name and its rows in file order. BinDataReader owns them.
namespace proDrav {

struct CharacterPropertyData {
    static constexpr std::string_view kName = "CharacterPropertyData";
    std::vector<CharacterProperty> CharacterPropertyDataTabelName;
};

struct DataConfig_WeaponData {
    static constexpr std::string_view kName = "DataConfig_WeaponData";
    std::vector<WeaponConfigDefine> WeaponConfig;
};

// `MatchInfo::MapIndex` is a position in this list, so inserting or reordering rows changes which
// map a match gets.
struct MapGreateData {
    static constexpr std::string_view kName = "MapGreateData";
    std::vector<MapGreateInfo> MapGreateDataTabelName;
};

// This table and the next three hold `MatchInfo` under aliases, so `RecordOf` gives the same type
// for all four; only the table type tells the modes apart.
struct PatternStandardInfo {
    static constexpr std::string_view kName = "PatternStandardInfo";
    std::vector<StandardInfo> PatternStandardInfoTabelName;
};

struct PatternTeamSportsInfo {
    static constexpr std::string_view kName = "PatternTeamSportsInfo";
    std::vector<TeamSportsInfo> PatternTeamSportsInfoTabelName;
};

struct PatternClassicalInfo {
    static constexpr std::string_view kName = "PatternClassicalInfo";
    std::vector<ClassicalInfo> PatternClassicalInfoTabelName;
};

struct PatternPersonalInfo {
    static constexpr std::string_view kName = "PatternPersonalInfo";
    std::vector<PersonalInfo> PatternPersonalInfoTabelName;
};

struct PropsGenerate {
    static constexpr std::string_view kName = "PropsGenerate";
    std::vector<PropsGenerateTableDefine> PropsGenerateTable;
};

struct PatternEgg {
    static constexpr std::string_view kName = "PatternEgg";
    std::vector<PatternEggDefine> PatternEggList;
};

struct PatternProps {
    static constexpr std::string_view kName = "PatternProps";
    std::vector<PatternPropsDefine> PatternPropsList;
};

struct PatternShop {
    static constexpr std::string_view kName = "PatternShop";
    std::vector<PatternShopDefine> PatternShopList;
};

// The `ID` of these rows is text, unlike in the other tables, so code that compares it with a
// number won't compile here.
struct PatternSettlementMsg {
    static constexpr std::string_view kName = "PatternSettlementMsg";
    std::vector<PatternSettlement> PatternSettlementMsgList;
};

struct PatternGame {
    static constexpr std::string_view kName = "PatternGame";
    std::vector<PatternGameListDefine> PatternGameList;
};

struct PatternSection {
    static constexpr std::string_view kName = "PatternSection";
    std::vector<PatternSectionListDefine> PatternSectionList;
};

struct PatternSign {
    static constexpr std::string_view kName = "PatternSign";
    std::vector<PatternSignListDefine> PatternSignList;
};

struct PatternTask {
    static constexpr std::string_view kName = "PatternTask";
    std::vector<PatternTaskListDefine> PatternTaskList;
};

/// The list of any table: its only data member.
template <class Table>
auto& RowsOf(Table& table) {
    // The binding takes one name per non-static member: `kName` doesn't count, but a second data
    // member would stop this compiling. The result refers into the table and must not outlive it.
    auto& [rows] = table;
    return rows;
}

// `RowsOf` yields a reference, which must be stripped before `value_type` can be named;
// `RecordOf<PatternShop>` is `PatternShopDefine`.
template <class Table>
using RecordOf = typename std::remove_reference_t<decltype(RowsOf(std::declval<Table&>()))>::value_type;

}  // namespace proDrav
