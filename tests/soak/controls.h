#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "soak/dice.h"

namespace soak {

/// Something on screen that a finger can reach right now.
struct Control {
    /// The panel that it is part of.
    std::string screen;
    std::string name;
    engine::Vec2 point;

    std::string FullName() const { return screen + "/" + name; }
};

/// Up to `most` of the controls, picked by chance. It knows no panel, so a new one is found without being added here.
std::vector<Control> ReachableControls(Dice& dice, std::size_t most);

}  // namespace soak
