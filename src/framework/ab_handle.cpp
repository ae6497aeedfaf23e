/*
 * Gets assets out of the bundles that `m_bundles` loads and places or copies them for the caller.
 * `Init` must run before any load, as it sets `m_bundles`. The plain loads return their result at
 * once, with null for a missing bundle; the asynchronous ones pass it to a callback.
 */
#include "framework/ab_handle.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace proDrav {
namespace {

using engine::Template;

ObjectRef PlacePanel(const std::shared_ptr<Template>& source, const ObjectRef& parent) {
    if (!source) return nullptr;
    const ObjectRef panel = source->Instantiate(parent);
    // Puts the panel on its anchors, whatever position the template was saved with.
    panel->SetAnchoredPosition({0, 0});
    return panel;
}

}  // namespace

template <class T>
std::shared_ptr<T> ABHandle::LoadNamed(std::string_view path) {
    const BundlePtr bundle = m_bundles->Load(path);
    return bundle ? bundle->Load<T>(BundleCache::NameOf(path)) : nullptr;
}

ObjectRef ABHandle::ABLoad(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent) {
    const auto source = LoadNamed<Template>(path);
    return source ? source->Instantiate(position, rotation, parent) : nullptr;
}

ObjectRef ABHandle::ABLoadPanel(std::string_view path, panelLevel level) {
    if (!m_bundles->Find(path)) engine::Log("加载地址:{}", BundleCache::FileOf(path));
    return PlacePanel(LoadNamed<Template>(path), PanelParent(level));
}

std::shared_ptr<engine::Material> ABHandle::ABLoadMaterial(std::string_view path) {
    const BundlePtr bundle = m_bundles->Load(path);
    return bundle ? engine::Material::LoadCopy(*bundle, BundleCache::NameOf(path)) : nullptr;
}

engine::TexturePtr ABHandle::ABLoadTexture(std::string_view path) {
    const engine::TexturePtr texture = LoadNamed<engine::Texture>(path);
    // The caller gets a texture object of its own, so changing it leaves the bundle's object
    // alone.
    return texture ? std::make_shared<engine::Texture>(*texture) : nullptr;
}

void ABHandle::ABLoadObjAsync(std::string_view path, Vec3 position, Quat rotation, const ObjectRef& parent,
                              Callback<ObjectRef> callback) {
    m_bundles->PlaceAsync(*Com, path, position, rotation, parent, std::move(callback));
}

void ABHandle::ABLoadPanelAsync(std::string_view path, Callback<ObjectRef> callback, panelLevel level) {
    // The parent is looked up when the bundle arrives, not when the load is asked for. The
    // callback gets null if the main asset is no template.
    const auto onLoaded = [this, callback = std::move(callback), level](const BundlePtr& bundle) {
        callback(PlacePanel(bundle->MainAsset<Template>(), PanelParent(level)));
    };
    // A missing bundle is only logged here; the caller's callback does not run.
    const auto onMissing = [name = BundleCache::NameOf(path), url = BundleCache::UrlOf(path)] {
        engine::Log("UIManager __CreateBundlePanel :{} is not find：the Path :{}", name, url);
    };
    m_bundles->LoadAsync(*Com, path, Bind(onLoaded), Bind(onMissing));
}

// Layers are found by the enumerator's name, so renaming `Normal` or `Tips` means renaming the
// canvas's child too. Other levels go straight onto the canvas.
ObjectRef ABHandle::PanelParent(panelLevel level) const {
    const bool hasOwnLayer = level == panelLevel::Normal || level == panelLevel::Tips;
    return hasOwnLayer ? Com->m_tranCanvas->Find(engine::EnumName(level)) : Com->m_tranCanvas;
}

}  // namespace proDrav
