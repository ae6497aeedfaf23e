#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/item_ids.h"
#include "data/save_records.h"

namespace proDrav {

/// The names are the stored-preference keys.
NAMED_ENUM(PlayGameType, Skin, CurUseSkin, SkinLuckyCount, MaxLevelRoleID, EggSpecialCount, SkinSpecialCount,
           InfiniteShopBuyIndex, CurPlayExp, CurPlayLevel, BoxProgress, AutoRefreshNormalShopTime, SectionScroe,
           SectionCurUpExp, SignDay, SignDateTime, FreeEggTime, Task);

/// Sound effects, music and vibration. The names are the stored-preference keys.
NAMED_ENUM(GameSetting, Voice, BgMusic, Shark);

/// The player's progress, read from and written to the stored preferences at once. It holds nothing itself.
/// DataManager owns it and offers it as `RoleManager()`. Counts stop at the 32-bit limit.
class PlayDataManager {
public:
    static constexpr int MaxLevel = kRoleLevels - 1;
    static constexpr int MaxTypeGap = kCategoryWidth;
    /// As an id, empties the list that it is added to.
    static constexpr int kClearList = -1;
    /// The sign-in day of a player who has not signed in yet.
    static constexpr int kNoSignDay = ToId(GameOtherType::Sign) - 1;

    static constexpr bool IsRoleFragment(int id) { return proDrav::IsRoleFragment(id); }
    static constexpr bool IsTool(int id) { return proDrav::IsTool(id); }
    static constexpr bool IsBomSkin(int id) { return proDrav::IsBomSkin(id); }

    /// The chosen role, 0 to 5, whatever is stored.
    int GetCharacterIndex() const;
    void SetCharacterIndex(int index);
    /// The chosen bomb skin, 0 to 15, whatever is stored.
    int GetBombIndex() const;
    void SetBombIndex(int index);

    /// The cached record itself, with a level from 0 to 5 whatever its file holds.
    RoleAttribute& GetRoleAttribute(int roleId);
    void UpdateRoleAttribute(int roleId, const RoleAttribute& roleAttr);
    std::vector<int> GetMaxLevelRoleID() const;
    void SetMaxLevelRoleID(int roleId);

    /// A new player has three of each tool. Gold and diamonds are DataManager's.
    int GetPropCount(RolePropsType type) const;
    /// Never leaves less than 0.
    void AddPropCount(RolePropsType type, int addCount);
    void ResetPropCount(RolePropsType type);

    std::vector<int> GetRoleHasSkin() const;
    bool IsRoleHasSkin(int skinId) const;
    void AddRoleSkin(int skinId);
    int GetRoleCurUseSkin() const;
    void SetRoleCurUseSkin(int skinId);

    int GetSkinLuckyCount() const;
    /// Adding 0 resets the count.
    void AddSkinLuckyCount(int addCount);
    /// Scripted draws used of egg kind 0 or 1; -1 for any other kind.
    int GetSpecialCount(int specialTypeId) const;
    /// Adding 0 resets the count.
    void AddSpecialCount(int specialTypeId, int count);
    std::string GetFreeEggTime() const;
    void SetFreeEggTime(std::string_view time);

    int GetInfiniteShopBuyIndex() const;
    /// 1 or less advances by one; a larger index is stored as it is.
    void SetInfiniteShopBuyIndex(int defIndex);
    /// Unix seconds; 0 when never stored.
    std::int64_t GetAutoRefreshNormalTime() const;
    void SetAutoRefreshNormalTime(std::int64_t seconds);

    /// 1 is on, which is the default, and 0 off.
    int GetGameSetting(GameSetting setting) const;
    void SetGameSetting(GameSetting setting, int sType);

    int GetCurPlayExp() const;
    void SetCurPlayExp(int curExp);
    int GetPlayLevel() const;
    void AddPlayLevel(int addLevel);
    int GetBoxProgress() const;
    void SetBoxProgress(int curExp);

    int GetSectionScroe() const;
    /// Adds to the ranked total; a negative amount resets it.
    void SetSectionScore(int addScroe);
    /// Raises or lowers the ranked total, but not below 0.
    void ChangeSectionScore(int points);
    // `tag` is the name of a game pattern.
    int GetSection(std::string_view tag) const;
    void SetSection(std::string_view tag, int section);
    int GetSectionCurUpExp(std::string_view tag) const;
    void SetSectionCurUpExp(std::string_view tag, int scroe);

    int GetSignDay() const;
    void SetSignDay(int day);
    std::string GetSignDateTime() const;
    void SetSignDateTime(std::string_view tag);

    std::string GetTaskTag(std::string_view tag) const;
    int GetTaskTagInt(std::string_view tag) const;
    void SetTaskTag(std::string_view tag, std::string_view text);
    void SetTaskTag(std::string_view tag, int value);
};

}  // namespace proDrav
