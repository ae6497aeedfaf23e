#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"
#include "framework/game_enums.h"

/// The fixed tuning of a match. Times are seconds of scaled time.
namespace proDrav::CommonHandle {

// ---- Bombs

inline constexpr float ExplodeTime = 3.5f;
/// Where exploded bombs wait to be used again.
inline const engine::Vec3 ExplodeInPoolPos{10000, 0, 0};
/// How long a character leans on a bomb before it slides.
inline constexpr float PushBombsColTime = 0.3f;

// ---- Props and mounts

inline constexpr int GetForcePublicMax = 10;
inline constexpr float GetSuperManTime = 5;
inline constexpr float GetForceSuperTime = 5;
inline constexpr float GetSpeedSuperTime = 5;
inline constexpr float GetTransparentCloakTime = 5;
inline constexpr float GetShield = 2.5f;
inline constexpr float GetStruckDownTime = 8;
/// The period at which a prop appears on a random empty cell.
inline constexpr float RandomCreateTime = 5;

inline constexpr float UFOSpeed = 7;
inline constexpr float BirdSpeed = 6;
inline constexpr float TortoiseSpeed = 0.5f;
inline constexpr float TortoiseQuickSpeed = 10;
inline constexpr float UFOBreakageSpeed = 0;
inline constexpr float UFOBreakageProbability = 50;
inline constexpr float TortoiseQuickProbability = 50;

// ---- Skills

inline constexpr float SaveOneselfCDTime = 8;
inline constexpr float AnArrowCDTime = 1;
inline constexpr float ShieldCDTime = 8;

// ---- Being trapped, and coming back

inline constexpr float TrappedCameraShakeRange = 0.5f;
inline constexpr float TrappedCameraShakeTime = 0.7f;
inline constexpr float TrappedResurgenceTime = 5;
inline constexpr int intResurgenceTime = 5;
/// The highest bounty on one character.
inline constexpr int MaxReward = 5;

// ---- The camera's orthographic sizes: overview, play, close-up

inline constexpr float EnterScreenCamSize = 7.5f;
inline constexpr float BattleScreenCamSize = 5.5f;
inline constexpr float FeatureCamSize = 3;

// ---- Colours and names

inline constexpr engine::Color CharaTeam1Color{0.5377358f, 0.1597988f, 0.1597988f, 1};
inline constexpr engine::Color CharaTeam2Color{0.255874f, 0.255874f, 0.4716981f, 1};
inline constexpr engine::Color CharaSelfColor{0, 0, 0, 1};
inline constexpr engine::Color AureoleTeam1Color{1, 0.1095f, 0.0627f, 1};
inline constexpr engine::Color AureoleTeam2Color{0.0613f, 0.369f, 1, 1};
inline constexpr engine::Color AureoleSelfColor{0, 1, 0.0905f, 1};

inline constexpr std::array<std::string_view, 8> Ranking{"第一名", "第二名", "第三名", "第四名",
                                                         "第五名", "第六名", "第七名", "第八名"};

/// Empty for a value that is no grade.
std::string_view DicGradesName(Grades grade);

// ---- Match lengths, the only values that change: a cheat shortens them until the game is restarted

struct MatchLengths {
    int defaultTiem = 180;
    int intStandardTimeSecond = defaultTiem;
    int intTeamSportsTimeSecond = defaultTiem;
    int intClassicalTimeSecond = defaultTiem;
    int intPersonalTimeSecond = defaultTiem;

    int Of(GamePattern pattern) const;
};

/// To set them all: `Lengths() = {.defaultTiem = 10}`.
MatchLengths& Lengths();

}  // namespace proDrav::CommonHandle
