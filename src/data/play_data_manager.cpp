/*
 * Turns progress calls into reads and writes of single stored preferences, under a fixed name or
 * one built from a tag. Role records are the exception: they go through the cache of JsonSaveOpera
 * and its files. Additions read the stored value, add without wrapping and write the result back.
 * Several getters repair what they read, by clamping an index or dropping a malformed list entry,
 * because the matching setters store what they are given.
 */
#include "data/play_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "data/json_save_opera.h"
#include "data/packed_text.h"
#include "data/saturating.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"

namespace proDrav {
namespace {

using engine::EnumName;
namespace Prefs = engine::Prefs;
using enum PlayGameType;

constexpr std::string_view kCharacterIndexKey = "CharacterIndex";
constexpr std::string_view kBombIndexKey = "BombIndex";
constexpr int kStartingTools = 3;

// The enumerator's name is the key, so renaming one cuts players off from the value they have
// stored.
int GetInt(PlayGameType key, int fallback = 0) { return Prefs::GetInt(EnumName(key), fallback); }
void SetInt(PlayGameType key, int value) { Prefs::SetInt(EnumName(key), value); }
void AddInt(PlayGameType key, int amount) { SetInt(key, SaturatingAdd(GetInt(key), amount)); }
// An amount that is computed and may come out as 0 wipes the count, so callers must check for that
// first. Negative amounts subtract, with no floor at 0.
void AddOrReset(PlayGameType key, int amount) { amount == 0 ? SetInt(key, 0) : AddInt(key, amount); }
std::string GetText(PlayGameType key) { return Prefs::GetString(EnumName(key)); }
void SetText(PlayGameType key, std::string_view text) { Prefs::SetString(EnumName(key), text); }

std::string TaggedKey(PlayGameType key, std::string_view tag) { return fmt::format("{}_{}", EnumName(key), tag); }

/// A piece that is not a number is dropped, and the rest of the list kept.
std::vector<int> GetList(PlayGameType key) {
    std::vector<int> ids;
    const std::string text = GetText(key);
    for (const auto& piece : SplitPacked(text, ',')) {
        if (const auto id = engine::ParseInt(piece)) ids.push_back(*id);
    }
    return ids;
}

// The list is a set kept in order of arrival, and an id already in it causes no write. Adding 3003
// to "3001,x,3002" stores "3001,3002,3003", since GetList has dropped the bad piece by then.
void AddToList(PlayGameType key, int id) {
    if (id == PlayDataManager::kClearList) return SetText(key, "");
    auto ids = GetList(key);
    if (std::ranges::count(ids, id) > 0) return;
    ids.push_back(id);
    SetText(key, fmt::to_string(fmt::join(ids, ",")));
}

/// An item without a name is counted under its number.
std::string PropKey(RolePropsType type) {
    const auto name = EnumName(type);
    return name.empty() ? std::to_string(ToId(type)) : std::string(name);
}

// A kind without a key makes GetSpecialCount give -1 and AddSpecialCount do nothing.
std::optional<PlayGameType> SpecialCountKey(int specialTypeId) {
    if (specialTypeId == 0) return EggSpecialCount;
    if (specialTypeId == 1) return SkinSpecialCount;
    return std::nullopt;
}

}  // namespace

int PlayDataManager::GetCharacterIndex() const {
    return std::clamp(Prefs::GetInt(kCharacterIndexKey), 0, kRoleCount - 1);
}

// The index is stored unclamped and bounded on reading: a stored 9 comes back as role 5.
void PlayDataManager::SetCharacterIndex(int index) { Prefs::SetInt(kCharacterIndexKey, index); }

int PlayDataManager::GetBombIndex() const { return std::clamp(Prefs::GetInt(kBombIndexKey), 0, kSkinCount - 1); }

void PlayDataManager::SetBombIndex(int index) { Prefs::SetInt(kBombIndexKey, index); }

// A role without a readable file starts as a locked record that carries its id, and that record is
// written at once. The clamp runs on the cached record at each call but does not write it. The
// reference stays good for the run, so a caller's change is seen by other readers immediately, yet
// reaches the file only when the record is written, as UpdateRoleAttribute does.
RoleAttribute& PlayDataManager::GetRoleAttribute(int roleId) {
    auto& role = JsonSaveOpera::Instance().GetJsonSaveData<RoleAttribute>(std::to_string(roleId), [roleId] {
        RoleAttribute locked;
        locked.ID = roleId;
        return locked;
    });
    role.CurLevel = std::clamp(role.CurLevel, 0, MaxLevel);
    return role;
}

void PlayDataManager::UpdateRoleAttribute(int roleId, const RoleAttribute& roleAttr) {
    JsonSaveOpera::Instance().UpdateDataCacheJson(&roleAttr, std::to_string(roleId));
}

std::vector<int> PlayDataManager::GetMaxLevelRoleID() const { return GetList(MaxLevelRoleID); }
void PlayDataManager::SetMaxLevelRoleID(int roleId) { AddToList(MaxLevelRoleID, roleId); }

// The three starting tools are a fallback for ids 2000 to 2002, not a stored value; they apply
// until a count is first written.
int PlayDataManager::GetPropCount(RolePropsType type) const {
    const bool isSkill = type >= RolePropsType::SelfHelpNeedle && type <= RolePropsType::FlyArrow;
    return Prefs::GetInt(PropKey(type), isSkill ? kStartingTools : 0);
}

// Starting from GetPropCount brings the fallback in: a new player's Shield reads 3, so adding 2
// stores 5, and adding -4 stores 0.
void PlayDataManager::AddPropCount(RolePropsType type, int addCount) {
    Prefs::SetInt(PropKey(type), std::max(SaturatingAdd(GetPropCount(type), addCount), 0));
}

// Writes a 0 instead of removing the key, because a missing key would give the tools their
// starting three again.
void PlayDataManager::ResetPropCount(RolePropsType type) { Prefs::SetInt(PropKey(type), 0); }

std::vector<int> PlayDataManager::GetRoleHasSkin() const { return GetList(Skin); }
bool PlayDataManager::IsRoleHasSkin(int skinId) const { return std::ranges::count(GetList(Skin), skinId) > 0; }
void PlayDataManager::AddRoleSkin(int skinId) { AddToList(Skin, skinId); }
int PlayDataManager::GetRoleCurUseSkin() const { return GetInt(CurUseSkin); }
void PlayDataManager::SetRoleCurUseSkin(int skinId) { SetInt(CurUseSkin, skinId); }

int PlayDataManager::GetSkinLuckyCount() const { return GetInt(SkinLuckyCount); }
void PlayDataManager::AddSkinLuckyCount(int addCount) { AddOrReset(SkinLuckyCount, addCount); }

int PlayDataManager::GetSpecialCount(int specialTypeId) const {
    const auto key = SpecialCountKey(specialTypeId);
    return key ? GetInt(*key) : -1;
}

void PlayDataManager::AddSpecialCount(int specialTypeId, int count) {
    if (const auto key = SpecialCountKey(specialTypeId)) AddOrReset(*key, count);
}

std::string PlayDataManager::GetFreeEggTime() const { return GetText(FreeEggTime); }
void PlayDataManager::SetFreeEggTime(std::string_view time) { SetText(FreeEggTime, time); }

int PlayDataManager::GetInfiniteShopBuyIndex() const { return GetInt(InfiniteShopBuyIndex); }

// With 4 stored, an argument of 1 gives 5 and an argument of 7 gives 7, so this call cannot put
// the index back to the start.
void PlayDataManager::SetInfiniteShopBuyIndex(int defIndex) {
    defIndex <= 1 ? AddInt(InfiniteShopBuyIndex, 1) : SetInt(InfiniteShopBuyIndex, defIndex);
}

// Kept as text because the seconds are 64 bits wide and the number preferences hold an int.
// Missing, malformed or negative text reads as 0.
std::int64_t PlayDataManager::GetAutoRefreshNormalTime() const {
    return std::max<std::int64_t>(engine::ParseInt64(GetText(AutoRefreshNormalShopTime)).value_or(0), 0);
}

void PlayDataManager::SetAutoRefreshNormalTime(std::int64_t seconds) {
    SetText(AutoRefreshNormalShopTime, std::to_string(seconds));
}

int PlayDataManager::GetGameSetting(GameSetting setting) const { return Prefs::GetInt(EnumName(setting), 1); }
void PlayDataManager::SetGameSetting(GameSetting setting, int sType) { Prefs::SetInt(EnumName(setting), sType); }

int PlayDataManager::GetCurPlayExp() const { return GetInt(CurPlayExp); }
void PlayDataManager::SetCurPlayExp(int curExp) { SetInt(CurPlayExp, curExp); }
int PlayDataManager::GetPlayLevel() const { return GetInt(CurPlayLevel); }
void PlayDataManager::AddPlayLevel(int addLevel) { AddInt(CurPlayLevel, addLevel); }
int PlayDataManager::GetBoxProgress() const { return GetInt(BoxProgress); }
void PlayDataManager::SetBoxProgress(int curExp) { SetInt(BoxProgress, curExp); }

int PlayDataManager::GetSectionScroe() const { return GetInt(SectionScroe); }

// A negative amount is a reset here, not a loss. With 50 stored, -20 gives 0, whereas
// ChangeSectionScore(-20) gives 30.
void PlayDataManager::SetSectionScore(int addScroe) {
    addScroe < 0 ? SetInt(SectionScroe, 0) : AddInt(SectionScroe, addScroe);
}

void PlayDataManager::ChangeSectionScore(int points) {
    SetInt(SectionScroe, std::max(SaturatingAdd(GetSectionScroe(), points), 0));
}

// The tag is the whole key, with no prefix, so it must differ from the other preference names.
// Without a stored value the player is in section 4000, the first id of that category.
int PlayDataManager::GetSection(std::string_view tag) const {
    return Prefs::GetInt(tag, ToId(GameConfigType::Section));
}

void PlayDataManager::SetSection(std::string_view tag, int section) { Prefs::SetInt(tag, section); }

// The enumerator's prefix keeps this value apart from the section stored under the bare tag: tag
// "A" uses "SectionCurUpExp_A".
int PlayDataManager::GetSectionCurUpExp(std::string_view tag) const {
    return Prefs::GetInt(TaggedKey(SectionCurUpExp, tag));
}

void PlayDataManager::SetSectionCurUpExp(std::string_view tag, int scroe) {
    Prefs::SetInt(TaggedKey(SectionCurUpExp, tag), scroe);
}

// The fallback is 30000, one below the Sign id, because a plain 0 would lie outside the sign-in
// ids.
int PlayDataManager::GetSignDay() const { return GetInt(SignDay, kNoSignDay); }
void PlayDataManager::SetSignDay(int day) { SetInt(SignDay, day); }
std::string PlayDataManager::GetSignDateTime() const { return GetText(SignDateTime); }
void PlayDataManager::SetSignDateTime(std::string_view tag) { SetText(SignDateTime, tag); }

std::string PlayDataManager::GetTaskTag(std::string_view tag) const { return Prefs::GetString(TaggedKey(Task, tag)); }

int PlayDataManager::GetTaskTagInt(std::string_view tag) const { return Prefs::GetInt(TaggedKey(Task, tag)); }

void PlayDataManager::SetTaskTag(std::string_view tag, std::string_view text) {
    Prefs::SetString(TaggedKey(Task, tag), text);
}

// Builds the same key as the text overload, "Task_A" for tag "A", so keep a tag to one kind of
// value and read it back with the matching getter.
void PlayDataManager::SetTaskTag(std::string_view tag, int value) { Prefs::SetInt(TaggedKey(Task, tag), value); }

}  // namespace proDrav
