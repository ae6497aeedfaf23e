#include "engine/host/run.h"

#include <csignal>

#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/host/engine_components.h"
#include "engine/host/host_bridge.h"
#include "engine/host/input.h"
#include "engine/host/native_library.h"
#include "engine/net/web_request.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_unit.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"

namespace engine {

Run::Run(RunSettings settings) {
    // Whatever was asked for outside a run was made without these settings.
    DropRunLocals();
    RunLocal<RunSettings>() = std::move(settings);
    // A file that reaches the size limit of the process is then a write that fails, which a save survives as it
    // does a full disk, rather than the end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    RegisterEngineComponents();
}

Run::~Run() {
    Scene::Current().Clear();
    ReleaseDropped();
    HostBridge::Disconnect();
    NativeLibrary::UnloadAll();
    DropRunLocals();
}

void Run::Step() {
    // What the frame saves reaches the disk as one unit when it ends, after everything else.
    const SaveUnit unit;
    Scene& scene = Scene::Current();
    Time::Advance();

    Input::BeginFrame();
    Pointers::Current().Dispatch();
    HostBridge::DeliverMessages();

    scene.RunStarts();

    scene.RunPhase(Phase::FixedUpdate);
    Physics::Current().Step(Time::Delta());

    scene.RunPhase(Phase::Update);
    WebRequest::StepAll();
    Routine::StepAll();
    Tween::StepAll();
    scene.RunPhase(Phase::Animate);
    scene.RunPhase(Phase::LateUpdate);

    ReleaseDropped();
    scene.EndFrame();
    Layout::SettleAll();
}

}  // namespace engine
