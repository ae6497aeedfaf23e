#pragma once

#include <string_view>

#include "framework/engine_names.h"
#include "framework/game_enums.h"

namespace engine {
class Text;
}

namespace proDrav {

/// What stands over a character's head: its name, a debug line, and a badge with its bounty and rank. The character
/// owns it. Whatever the template lacks is left out.
class HeadLabel {
public:
    HeadLabel() = default;
    explicit HeadLabel(const ObjectRef& canvas);

    void SetVisible(bool isVisible) const;
    /// Moves it to `offset` from its usual place, to stay clear of a rider's head.
    void Lift(Vec3 offset, float seconds) const;
    void ShowNickName(std::string_view name) const;
    /// Outlines the name with the team's colour, and points the player's own character out.
    void ShowSide(Color team, bool isPlayer) const;
    void ClearLog() const;
    void HideLog() const;

    /// Only the modes that play for bounties show the badge.
    void ShowBadge(GamePattern pattern, int team) const;
    void ShowReward(int bounty) const;
    /// `ranking` counts from 0.
    void ShowRanking(int ranking) const;

private:
    void SwitchBadgePart(std::string_view name, bool isShown) const;

    ObjectRef m_tranCanvas;
    Vec3 m_restPosition;
    ObjectRef m_objReward;
    Ref<engine::Text> m_txtLog;
    Ref<engine::Text> m_txtReward;
    Ref<engine::Text> m_txtNickName;
};

}  // namespace proDrav
