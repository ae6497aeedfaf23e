#pragma once

#include <string>
#include <vector>

#include "battle/battle_enums.h"
#include "engine/core/math.h"

namespace support {

/// What happened in a match. But for the boxes, it counts only what the computer players did and suffered.
struct MatchRecord {
    int frames = 0;
    int brokenBoxes = 0;
    int takenProps = 0;
    int traps = 0;
    int rescues = 0;
    int kills = 0;
    /// The longest time for which one of them was in play and got nowhere.
    float longestStandStill = 0;
    /// Changes with every step that anybody takes.
    std::size_t fingerprint = 0;

    bool operator==(const MatchRecord&) const = default;
};

/// Looks at the running match after every frame: keeps its record, and checks what must always hold.
class MatchWatcher {
public:
    MatchWatcher();

    /// What is wrong in this frame; empty when all is well.
    std::string Watch();
    MatchRecord Record() const;

private:
    struct Trail {
        proDrav::CharacterAnim state = proDrav::CharacterAnim::Idle;
        std::ptrdiff_t heldProps = 0;
        engine::Vec3 restingPlace;
        int restingFrames = 0;
    };

    void FollowCharacters();

    MatchRecord m_record;
    int m_boxesAtStart;
    std::vector<Trail> m_trails;
};

}  // namespace support
