#pragma once

#include "engine/core/enum_names.h"

/// The enumerations that the whole game shares. Their names also serve as stored keys and resource names.
namespace proDrav {

/// The phase of a match. It stays at `PauseBattleGame` from game over until the next match.
NAMED_ENUM(GameStep, Ready, LoadScreen, EnterBattle, StartBattleGame, PauseBattleGame, FinishBattleGame);
NAMED_ENUM(GameState, Runtime, Stop);
NAMED_ENUM(GamePattern, Standard, TeamSports, Classical, Personal);
NAMED_ENUM(Grades, Bronze, Silver, Gold, Platnum, Diamond, GreatMaster);

/// The layers of the interface. They draw in the order Back, Normal, Window, Tips, Middle.
NAMED_ENUM(panelLevel, Normal, Window, Tips, Middle, Back);

/// The tutorial's tracks, one for each screen, and the steps that its overlay shows.
NAMED_ENUM(NewGuidance, Not, GuidancePanelMain, GuidancePanelGame, GuidancePanelEgg, GuidancePanelCharacter);
NAMED_ENUM(GuidanceStep, GuidancePanelMain1, GuidancePanelMain2, GuidancePanelMain3, GuidancePanelMain4,
           GuidancePanelGame, GuidancePanelEgg1, GuidancePanelEgg2, GuidancePanelCharacter);

/// The sound of a button. `V` is silent; the others are the first eight of `Sound`.
enum class VoiceType { V = -1, Click, V1, UIClose, V3, V4, V5, V6, V7 };

/// The index of a sound. All but `Prize` and `Claim`, which are `GetReward` again, are named after their file.
enum class Sound {
    Button,
    GetReward,
    ButtonCancel,
    Countdown,
    Gacha,
    Prize,
    Buy,
    Claim,
    GameStart,
    Born,
    PlaceBoom,
    Trapped,
    Release,
    Boom,
    Kill,
    GetProp,
    Grass,
    Push,
    Throw,
    Shield,
    Count,
    Whistle,
    Win,
    Lose,
};

enum class Music { MainBgm, BattleBgm, Silence };

}  // namespace proDrav
