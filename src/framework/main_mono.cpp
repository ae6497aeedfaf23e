#include "framework/main_mono.h"

#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kFixedTimeSeconds = 0.05f;

template <class Manager>
void StartManager(Manager& manager, MainMono& com) {
    manager.SetComponent(&com);
    manager.Init();
}

}  // namespace

void MainMono::Describe(engine::Fields& fields) {
    fields("canvas", m_tranCanvas)("windowLayer", m_tranCanvasWindow)("tipsLayer", m_tranCanvasTip);
    fields("middleLayer", tranCanvasMiddle)("backLayer", m_tranCanvasBack)("effectGroup", m_tranEffectGroup);
    fields("backgroundColors", defaultHouseBgColor);
}

void MainMono::Start() {
    // Each manager uses the ones before it.
    StartManager(Main(), *this);
    StartManager(Tools(), *this);

    StartRoutine(OnOneSecond());
    StartRoutine(OnFixedTimeSecond());
}

void MainMono::FixedUpdate() { Main().InvokeFixedUpdate(); }

void MainMono::Update() { Main().InvokeUpdate(); }

void MainMono::LateUpdate() { Main().InvokeLateUpdate(); }

engine::Routine MainMono::OnOneSecond() {
    for (;;) {
        co_await engine::WaitSeconds(1);
        Main().InvokeOneSecond();
    }
}

engine::Routine MainMono::OnFixedTimeSecond() {
    for (;;) {
        co_await engine::WaitSeconds(kFixedTimeSeconds);
        Main().InvokeFixedTime();
    }
}

}  // namespace proDrav
