/*
 * Applies pick-ups and works out what a character can do with them. `m_listProps` can hold several
 * entries of a kind, and a timed ability lasts until its last entry goes. The `Count` methods
 * derive bombs, force and speed afresh from the levels and that list, so a change to either must
 * come before the recount. Shields also keep a list of timers in step with their entries.
 */
#include "battle/characters/character_base.h"
#include "battle/characters/character_mono.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "framework/common_handle.h"
#include "framework/tools_manager.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {

using enum ScreenPropsType;

namespace {

constexpr int kStruckDownBonus = 2;
constexpr float kShieldHeight = 0.8f;

/// False at the maximum.
bool Raise(int& level, int maximum) {
    if (level >= maximum) return false;
    ++level;
    return true;
}

}  // namespace

void CharacterBase::GetProps(ScreenPropsType kind) {
    using Self = CharacterBase;
    if (IsPlayer) Tools().PlayAudio(Sound::GetProp);
    switch (kind) {
        case SpeedNormal: return GetSpeedNormal();
        case ForceNormal: return GetForceNormal();
        case BombsNormal: return GetBombsNormal();
        case SpeedSuper: return GetSpeedSuper();
        case ForceSuper: return GetFoceSuper();
        case SuperMan: return GetSuperMan();
        case StruckDownForce: return GetTimed(kind, CommonHandle::GetStruckDownTime, &Self::CountForce);
        case TransparentCloak: return GetTimed(kind, CommonHandle::GetTransparentCloakTime, &Self::CountTransparent);
        case PushingHands: return GetPushingHands();
        // Qualified because the method `Shield` hides the enumerator of that name inside the
        // class.
        case ScreenPropsType::Shield: return GetShield();
        case UFO:
        case UFOBreakage:
        case Bird:
        case Tortoise:
        case TortoiseQuick: return GetRide(kind);
        default: return;
    }
}

bool CharacterBase::Holds(ScreenPropsType kind) const { return engine::Contains(m_listProps, kind); }

void CharacterBase::RemoveProps(ScreenPropsType kind) {
    // Drops one entry only, so that overlapping pick-ups of a kind each run their own course.
    const auto entry = std::ranges::find(m_listProps, kind);
    if (entry != m_listProps.end()) m_listProps.erase(entry);
}

// ---- Levels

void CharacterBase::CountBombs() { CanPlaceBombsNum = Holds(SuperMan) ? IntMaxBombs : IntOriginBombs; }

void CharacterBase::CountForce() {
    BombForce = HasSuperForce() ? IntMaxForce : IntOriginForce;
    // The bonus counts once however many entries there are: a force of 3 becomes 5, not 7, and
    // stops at `GetForcePublicMax`.
    if (Holds(StruckDownForce)) BombForce = std::min(BombForce + kStruckDownBonus, CommonHandle::GetForcePublicMax);
}

void CharacterBase::CountSpeed() {
    // Speed picked up on a mount raises the level but shows only in a count made on foot.
    MoveSpeed = IsRiding() ? m_intRideSpeed : static_cast<float>(HasSuperSpeed() ? IntMaxSpeed : IntOriginSpeed);
    KeepHeading();
}

void CharacterBase::CountLevels() {
    CountBombs();
    CountForce();
    CountSpeed();
}

void CharacterBase::GetBombsNormal() {
    m_listProps.push_back(BombsNormal);
    // At the maximum the pick-up is still listed, but level and HUD stay as they are.
    if (Raise(IntOriginBombs, IntMaxBombs) && IsPlayer) UI().PanelGameRefreshInfoBombs(IntOriginBombs);
    CountBombs();
}

void CharacterBase::GetForceNormal() {
    m_listProps.push_back(ForceNormal);
    if (Raise(IntOriginForce, IntMaxForce) && IsPlayer) UI().PanelGameRefreshInfoForce(IntOriginForce);
    CountForce();
}

void CharacterBase::GetSpeedNormal() {
    m_listProps.push_back(SpeedNormal);
    if (Raise(IntOriginSpeed, IntMaxSpeed) && IsPlayer) UI().PanelGameRefreshInfoSpeed(IntOriginSpeed);
    CountSpeed();
}

// ---- Abilities

void CharacterBase::GetTimed(ScreenPropsType kind, float seconds, void (CharacterBase::*recount)()) {
    const auto refresh = [this, recount] {
        (this->*recount)();
        ShowBoosts();
    };
    // The entry must be listed before the recount, which asks `Holds`. With 10 s pick-ups taken at
    // 0 and 4 s, the timer at 10 s removes one entry and the ability lasts until 14 s.
    m_listProps.push_back(kind);
    refresh();
    const auto runOut = [this, kind, refresh] {
        RemoveProps(kind);
        refresh();
    };
    Tools().DelayCall(seconds, Bind(runOut));
}

void CharacterBase::GetSpeedSuper() {
    GetTimed(SpeedSuper, CommonHandle::GetSpeedSuperTime, &CharacterBase::CountSpeed);
}

void CharacterBase::GetFoceSuper() {
    GetTimed(ForceSuper, CommonHandle::GetForceSuperTime, &CharacterBase::CountForce);
}

void CharacterBase::GetSuperMan() { GetTimed(SuperMan, CommonHandle::GetSuperManTime, &CharacterBase::CountLevels); }

void CharacterBase::GetPushingHands() {
    // A second pick-up adds no second `CharacterMono`, which would time and push the same bomb as
    // well.
    if (engine::AppendOnce(m_listProps, PushingHands)) m_tranPlayerBox->Add<CharacterMono>()->character = this;
}

void CharacterBase::Shield() {
    engine::Log("释放护盾");
    GetProps(ScreenPropsType::Shield);
}

void CharacterBase::GetShield() {
    m_listProps.push_back(ScreenPropsType::Shield);
    // Shields all last equally long, so appending keeps the soonest end first.
    m_listShieldEnd.push_back(Tools().DelayCall(CommonHandle::GetShield, Bind(&CharacterBase::RemoveShield)));
    if (!m_objShield) m_objShield = Attach("Map/Skills/Shield", {0, kShieldHeight, 0});
    if (IsPlayer) Tools().PlayAudio(Sound::Shield);
}

void CharacterBase::RemoveShield() {
    // A hit and a timer both end up here, and either way the oldest shield goes. One must be held,
    // since `at(0)` throws on an empty list.
    RemoveProps(ScreenPropsType::Shield);
    // A shield that a hit has used up takes its timer along, which would otherwise end a later one early.
    Tools().RemoveDelay(m_listShieldEnd.at(0));
    m_listShieldEnd.erase(m_listShieldEnd.begin());
    if (m_listShieldEnd.empty()) Tools().DestroyObj(std::exchange(m_objShield, nullptr));
}

}  // namespace proDrav
