#include "online/hotupdate/hot_fix_mono.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "online/hotupdate/hot_fix_manager.h"

namespace proDrav::hotupdate {
namespace {

void BindButton(std::string_view path, Callback<> action) {
    if (const auto button = engine::Scene::Current().Root().Find<engine::Button>(path)) {
        button->onClick.Add(std::move(action));
    }
}

}  // namespace

void HotFixMono::Start() {
    HotFixManager::Instance().SetCom2ABHandle(this);

    panelStart = engine::Scene::Current().Find("Canvas/PanelStart");
    panelHotFix = engine::Scene::Current().Find("Canvas/PanelHotFix");
    if (panelHotFix) panelHotFix->SetActive(false);

    BindButton("Canvas/PanelStart/Button", Bind(&HotFixMono::HotFixStart));
    BindButton("Canvas/PanelHotFix/Download", Bind(&HotFixMono::HotFixDowmload));
    BindButton("Canvas/PanelHotFix/Start", Bind(&HotFixMono::StartGame));
}

}  // namespace proDrav::hotupdate
