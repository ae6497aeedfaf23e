#pragma once

#include "engine/host/run.h"

namespace proDrav {

/// One run of the whole game, wired to its platform and standing in its first scene.
/// Throws `engine::FatalError` when the game cannot start, as when a file of its content is missing or damaged.
class Game : public engine::Run {
public:
    static constexpr const char* kFirstScene = "StartScene";

    explicit Game(engine::RunSettings settings, std::string firstScene = kFirstScene);
};

}  // namespace proDrav
