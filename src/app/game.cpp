#include "app/game.h"

#include "app/components.h"
#include "data/bin_data_reader.h"
#include "engine/assets/install_list.h"
#include "engine/scene/scene.h"
#include "host/activity.h"
#include "sdk/host/android_manager.h"
#include "sdk/main_thread_dispatcher.h"

namespace proDrav {

Game::Game(engine::RunSettings settings, std::string firstScene) : Run(std::move(settings)) {
    // Damaged content is one message now, before the title, rather than a fault when something first uses it.
    if (const std::string& installDir = engine::Settings().installDir; !installDir.empty()) {
        engine::CheckInstall(installDir);
    }
    Tables().ReadAll();
    RegisterGameComponents();
    if (engine::Settings().hasHost) standins::Activity::Launch();
    MainThreadDispatcher::init();

    engine::Scene::Current().Load(std::move(firstScene));
    engine::Scene::Current().EndFrame();
    engine::SceneObject::Create("AndroidManager")->Add<AndroidManager>();
}

}  // namespace proDrav
