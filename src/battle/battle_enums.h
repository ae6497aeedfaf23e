#pragma once

#include "engine/core/enum_names.h"

/// The battle's enumerations. Their names are also the names of templates, pictures and animator states.
namespace proDrav {

/// What a cell is in the map string.
NAMED_ENUM(MapNodeType, Not, Solid1, Solid2, Solid3, Solid4, Solid5, Solid6, Solid7, Solid8, Hollow1, Hollow2, Hollow3,
           Hollow4, Hollow5, Hollow6, Hollow7, Hollow8, Hide1, Hide2, Hide3, Hide4, Hide5, Hide6, Hide7, Hide8, Start,
           HideSoild1, HideSoild2, HideSoild3, HideSoild4, HideSoild5, HideSoild6, HideSoild7, HideSoild8);

/// Each theme has this many looks of every kind of cell, and they follow one another in `MapNodeType`.
constexpr int kLooksPerTheme = 2;

/// What a cell is in play: floor, block, box, bush, start cell, or a hiding place that outlasts blasts.
NAMED_ENUM(NodeGroupType, Not, Solid, Hollow, Hide, Start, HideSolid);

/// Where on the map an object is attached. `Player` also hands out a start cell; `Resurgence` only does that.
enum class SetParentType { Player, Enemy, Props, Node, Ground, Bomb, Resurgence, Other };

NAMED_ENUM(BombType, BombType1, BombType2, BombType3, BombType4, BombType5, BombType6, BombType7, BombType8, BombType9,
           BombType10, BombType11, BombType12, BombType13, BombType14, BombType15, BombType16);

NAMED_ENUM(CharacterType, CharacterA, CharacterB, CharacterC, CharacterD, CharacterE, CharacterF);
NAMED_ENUM(CharacterAnim, Idle, Run, Trapped, Save, Ride, Die, Throw, Immortal);
NAMED_ENUM(RideAnim, Idle, Run);

NAMED_ENUM(ScreenPropsType, Not = -1, SpeedNormal, ForceNormal, BombsNormal, SpeedSuper, ForceSuper, SuperMan,
           TransparentCloak, UFO, Bird, Tortoise, PushingHands, SandClockSuper1, SandClockSuper2, SandClockNormal1,
           SandClockNormal2, TortoiseQuick, UFOBreakage, Shield, StruckDownForce);

/// `Not` for a value that is no type.
constexpr NodeGroupType GroupOf(MapNodeType type) {
    using enum MapNodeType;
    if (type >= Solid1 && type <= Solid8) return NodeGroupType::Solid;
    if (type >= Hollow1 && type <= Hollow8) return NodeGroupType::Hollow;
    if (type >= Hide1 && type <= Hide8) return NodeGroupType::Hide;
    if (type >= HideSoild1 && type <= HideSoild8) return NodeGroupType::HideSolid;
    return type == Start ? NodeGroupType::Start : NodeGroupType::Not;
}

}  // namespace proDrav
