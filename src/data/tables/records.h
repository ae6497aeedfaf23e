#pragma once

#include <array>
#include <string>

#include "data/tables/table_format.h"

/// The rows of the configuration tables. A field that a file leaves out keeps the default given here.
/// `Fields()` is the one declaration of a record's columns, for reader and writer; its order is part of the format.
namespace proDrav {

inline constexpr const char* kNoData = "NoData";

/// One role at one level. Origin values are what a match starts with, Max values how far props raise them.
struct CharacterProperty {
    int ID = 0;
    std::string Name = kNoData;
    std::string Description = kNoData;
    int Level = 0;
    int OriginBomb = 1;
    int OriginForce = 1;
    int OriginSpeed = 1;
    int MaxBomb = 8;
    int MaxForce = 8;
    int MaxSpeed = 8;
    int Debris = 5;  ///< Fragments that the next level costs.
    int Gold = 0;    ///< Gold that the next level costs.

    static constexpr auto Fields() {
        using R = CharacterProperty;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"Description", &R::Description},
                                        {"Level", &R::Level},
                                        {"OriginBomb", &R::OriginBomb},
                                        {"OriginForce", &R::OriginForce},
                                        {"OriginSpeed", &R::OriginSpeed},
                                        {"MaxBomb", &R::MaxBomb},
                                        {"MaxForce", &R::MaxForce},
                                        {"MaxSpeed", &R::MaxSpeed},
                                        {"Debris", &R::Debris},
                                        {"Gold", &R::Gold}});
    }
};

/// Something that a character attacks with.
struct WeaponConfigDefine {
    int ID = 0;
    std::string Name = "NoName";
    int Type = 0;
    int AttackType = 1;
    int BeHitType = 1;
    std::string AttackSound = "No";
    std::string BeHitSound = "No";

    static constexpr auto Fields() {
        using R = WeaponConfigDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"Type", &R::Type},
                                        {"AttackType", &R::AttackType},
                                        {"BeHitType", &R::BeHitType},
                                        {"AttackSound", &R::AttackSound},
                                        {"BeHitSound", &R::BeHitSound}});
    }
};

/// One map layout.
struct MapGreateInfo {
    int ID = 0;
    int People = 0;                 ///< The most participants that the map takes.
    std::string MapData = kNoData;  ///< "type,type,...&width,height", bottom row first.

    static constexpr auto Fields() {
        using R = MapGreateInfo;
        return std::to_array<Field<R>>({{"ID", &R::ID}, {"People", &R::People}, {"MapData", &R::MapData}});
    }
};

/// One way to play a mode. The four modes' tables share this layout.
struct MatchInfo {
    static constexpr int kMaxPeople = 8;

    int ID = 0;
    int People = 0;    ///< Participants, the player included.
    int MapIndex = 0;  ///< List position in the map table.

    static constexpr auto Fields() {
        using R = MatchInfo;
        return std::to_array<Field<R>>({{"ID", &R::ID}, {"People", &R::People}, {"MapIndex", &R::MapIndex}});
    }
};

using StandardInfo = MatchInfo;
using TeamSportsInfo = MatchInfo;
using ClassicalInfo = MatchInfo;
using PersonalInfo = MatchInfo;

/// How often one kind of prop appears.
struct PropsGenerateTableDefine {
    int ID = 0;
    std::string Name = kNoData;
    int RealIndex = 0;  ///< The ScreenPropsType; -1 for no prop.
    int Box = 0;        ///< Weight under a blasted box or bush.
    int Ramdon = 0;     ///< Weight of the timed placement.
    int Killsed = 0;    ///< Weight among a kill's drops.

    static constexpr auto Fields() {
        using R = PropsGenerateTableDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"RealIndex", &R::RealIndex},
                                        {"Box", &R::Box},
                                        {"Ramdon", &R::Ramdon},
                                        {"Killsed", &R::Killsed}});
    }
};

/// One kind of gacha egg; the ID is its EggType.
struct PatternEggDefine {
    int ID = 0;
    std::string Name = kNoData;
    std::string Money = kNoData;
    std::string Content = kNoData;  ///< Weighted outcomes.
    std::string Weight = kNoData;   ///< Weighted items of each category.
    std::string Special = kNoData;  ///< Scripted first draws.

    static constexpr auto Fields() {
        using R = PatternEggDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"Money", &R::Money},
                                        {"Content", &R::Content},
                                        {"Weight", &R::Weight},
                                        {"Special", &R::Special}});
    }
};

/// One entry of the item catalogue; the ID is the item id.
struct PatternPropsDefine {
    int ID = 0;
    std::string Name = kNoData;
    std::string Description = kNoData;
    int ExtendValue1 = 0;  ///< A skin's grade; above 0 lists a tool on the character screen.

    static constexpr auto Fields() {
        using R = PatternPropsDefine;
        return std::to_array<Field<R>>(
            {{"ID", &R::ID}, {"Name", &R::Name}, {"Description", &R::Description}, {"ExtendValue1", &R::ExtendValue1}});
    }
};

/// A discount table, a normal good or an entry of the infinite shop, by the range of its ID.
struct PatternShopDefine {
    int ID = 0;
    std::string Content = kNoData;
    std::string Weight = kNoData;
    std::string Money = kNoData;
    int Special = 0;

    static constexpr auto Fields() {
        using R = PatternShopDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Content", &R::Content},
                                        {"Weight", &R::Weight},
                                        {"Money", &R::Money},
                                        {"Special", &R::Special}});
    }
};

/// What a match pays; the ID is the name of its GamePattern.
struct PatternSettlement {
    std::string ID = kNoData;
    std::string Box = kNoData;
    std::string Exp = kNoData;
    std::string Diamond = kNoData;

    static constexpr auto Fields() {
        using R = PatternSettlement;
        return std::to_array<Field<R>>({{"ID", &R::ID}, {"Box", &R::Box}, {"Exp", &R::Exp}, {"Diamond", &R::Diamond}});
    }
};

/// A packed setting that has no table of its own.
struct PatternGameListDefine {
    int ID = 0;
    std::string Content = kNoData;

    static constexpr auto Fields() {
        using R = PatternGameListDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID}, {"Content", &R::Content}});
    }
};

/// One ranked section.
struct PatternSectionListDefine {
    static constexpr int kOpenEnded = -1;

    int ID = 0;
    std::string Name = kNoData;
    std::string Score = kNoData;     ///< "min|max"; a max of `kOpenEnded` marks the top section.
    std::string GroupNum = kNoData;  ///< Base points of each mode; read from the first row only.
    std::string KillNum = kNoData;   ///< Points per kill of each mode; read from the first row only.
    int EntryNum = 0;                ///< Points that a match in this section costs.

    static constexpr auto Fields() {
        using R = PatternSectionListDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"Score", &R::Score},
                                        {"GroupNum", &R::GroupNum},
                                        {"KillNum", &R::KillNum},
                                        {"EntryNum", &R::EntryNum}});
    }
};

/// One day of the sign-in run.
struct PatternSignListDefine {
    int ID = 0;
    std::string Name = kNoData;
    int Reward = 0;  ///< An item id.
    int RewardCount = 0;

    static constexpr auto Fields() {
        using R = PatternSignListDefine;
        return std::to_array<Field<R>>(
            {{"ID", &R::ID}, {"Name", &R::Name}, {"Reward", &R::Reward}, {"RewardCount", &R::RewardCount}});
    }
};

/// One task, or the reward tiers of a task group.
struct PatternTaskListDefine {
    static constexpr int kMaxTiers = 5;

    int ID = 0;
    std::string Name = kNoData;
    std::string Content = kNoData;
    int TaskType = 0;     ///< The counter that the task follows.
    int TaskCount = 0;    ///< Its target.
    int RewardCount = 0;  ///< Activity points for finishing it.
    int RewardType = 0;

    static constexpr auto Fields() {
        using R = PatternTaskListDefine;
        return std::to_array<Field<R>>({{"ID", &R::ID},
                                        {"Name", &R::Name},
                                        {"Content", &R::Content},
                                        {"TaskType", &R::TaskType},
                                        {"TaskCount", &R::TaskCount},
                                        {"RewardCount", &R::RewardCount},
                                        {"RewardType", &R::RewardType}});
    }
};

}  // namespace proDrav
