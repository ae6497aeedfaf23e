#include "app/game.h"

#include "app/components.h"
#include "engine/scene/scene.h"

namespace proDrav {

Game::Game(engine::RunSettings settings, std::string firstScene) : Run(std::move(settings)) {
    RegisterGameComponents();
    engine::Scene::Current().Load(std::move(firstScene));
    engine::Scene::Current().EndFrame();
}

}  // namespace proDrav
