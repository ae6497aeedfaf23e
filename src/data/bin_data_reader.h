#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/tables/tables.h"
#include "framework/singleton.h"

namespace proDrav {

class TableReader;

/// The table service: reads each configuration table on the first request and keeps it for the run, so the rows that
/// it hands out stay valid. The game cannot do without a table: one that is missing or unreadable is a fatal error.
class BinDataReader final : public Singleton<BinDataReader> {
public:
    /// A reader at the body of the named table; none when the resource is missing or its header is wrong.
    static std::optional<TableReader> GetDataReader(std::string_view dataConfigName);

    /// Reads every table that is not read yet, so that a damaged one stops the start instead of a session.
    void ReadAll();

    const std::vector<CharacterProperty>& GetCharacterPropertyDataList();
    const std::vector<WeaponConfigDefine>& GetXunBaoConfigList();
    const std::vector<MapGreateInfo>& GetMapGreateDataList();
    const std::vector<StandardInfo>& GetPatternStandardInfoList();
    const std::vector<TeamSportsInfo>& GetPatternTeamSportsInfoList();
    const std::vector<ClassicalInfo>& GetPatternClassicalInfoList();
    const std::vector<PersonalInfo>& GetPatternPersonalInfoList();
    const std::vector<PropsGenerateTableDefine>& GetPropsGenerateList();
    const std::vector<PatternEggDefine>& GetPatternEggList();
    const std::vector<PatternPropsDefine>& GetPatternPropsList();
    const std::vector<PatternShopDefine>& GetPatternShopList();
    const std::vector<PatternSettlement>& GetPatternSettlementMsgList();
    const std::vector<PatternSectionListDefine>& GetPatternSectionList();
    const std::vector<PatternSignListDefine>& GetPatternSignList();
    const std::vector<PatternTaskListDefine>& GetPatternTaskList();

    // By list position; a position outside the list throws std::out_of_range.
    const CharacterProperty& GetCharacterPropertyData(int index);
    const WeaponConfigDefine& GetXunBaoConfigData(int index);
    const MapGreateInfo& GetMapGreateData(int index);
    const StandardInfo& GetPatternStandardInfo(int index);
    const TeamSportsInfo& GetPatternTeamSportsInfo(int index);
    const ClassicalInfo& GetPatternClassicalInfo(int index);
    const PersonalInfo& GetPatternPersonalInfo(int index);
    const PropsGenerateTableDefine& GetPropsGenerate(int index);
    const PatternEggDefine& GetPatternEgg(int index);

    // By ID: the first such row, or null.
    const PatternPropsDefine* GetPatternProps(int id);
    const PatternShopDefine* GetPatternShop(int id);
    const PatternSettlement* GetPatternSettlementMsg(std::string_view id);
    const PatternGameListDefine* GetPatternGame(int id);
    const PatternSectionListDefine* GetPatternSection(int id);
    const PatternSignListDefine* GetPatternSign(int id);

private:
    template <class... Table>
    using Slots = std::tuple<std::optional<Table>...>;

    template <class Table>
    const std::vector<RecordOf<Table>>& Rows();

    Slots<CharacterPropertyData, DataConfig_WeaponData, MapGreateData, PatternStandardInfo, PatternTeamSportsInfo,
          PatternClassicalInfo, PatternPersonalInfo, PropsGenerate, PatternEgg, PatternProps, PatternShop,
          PatternSettlementMsg, PatternGame, PatternSection, PatternSign, PatternTask>
        m_slots;
};

inline BinDataReader& Tables() { return BinDataReader::Instance(); }

}  // namespace proDrav
