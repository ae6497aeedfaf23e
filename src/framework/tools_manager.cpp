#include "framework/tools_manager.h"

#include "engine/core/files.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "framework/audio_handle.h"
#include "framework/camera_handle.h"
#include "framework/delay_handle.h"
#include "framework/effect_handle.h"
#include "framework/math_handle.h"
#include "framework/picture_handle.h"

namespace proDrav {
namespace {

/// Keeps a casual eye out of a file, no more.
constexpr std::string_view kScramblerKey = "mrvt";

}  // namespace

ToolsManager::ToolsManager() = default;
ToolsManager::~ToolsManager() = default;

void ToolsManager::Init() {
    StartHandle(PH, Com);
    DH = std::make_unique<DelayHandle>();
    StartHandle(AH, Com);
    StartHandle(EH, Com);
    StartHandle(CaH, Com);
    StartHandle(MH, Com);
    Str.Init();
}

void ToolsManager::RemoveAtAll() {
    PH->RemoveAtAll();
    DH->RemoveAtAll();
    AH->RemoveAtAll();
    EH->RemoveAtAll();
    CaH->RemoveAtAll();
}

// ---- Objects and resources

void ToolsManager::SwitchObj(const ObjectRef& object, bool isActive) const {
    if (object && object->IsActive() != isActive) object->SetActive(isActive);
}

void ToolsManager::DestroyObj(const ObjectRef& object) const {
    if (object) object->Destroy();
}

void ToolsManager::DestroyObj(engine::Component* component) const {
    if (component) component->Destroy();
}

ObjectRef ToolsManager::ResourcesLoad(std::string_view path, Vec3 position, Quat rotation,
                                      const ObjectRef& parent) const {
    const auto source = ResourcesLoadOther<engine::Template>(path);
    return source ? source->Instantiate(position, rotation, parent) : nullptr;
}

engine::TexturePtr ToolsManager::ResourcesLoadTexture(std::string_view path) const {
    return ResourcesLoadOther<engine::Texture>(path);
}

std::shared_ptr<engine::Material> ToolsManager::ResourcesLoadMaterial(std::string_view path) const {
    return engine::Material::LoadCopy(engine::Resources(), path);
}

engine::Tween ToolsManager::NumChange(float statr, float end, float time, Callback<float> callback) const {
    return engine::Tween::Value(statr, end, time, std::move(callback));
}

std::string& ToolsManager::Decode(std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(bytes[i] ^ kScramblerKey[i % kScramblerKey.size()]);
    }
    return bytes;
}

bool ToolsManager::EncryptFile(const std::string& path) {
    std::optional<std::string> bytes = engine::ReadFile(path);
    return bytes && engine::WriteFileAtomically(path, Decode(*bytes));
}

// ---- Delayed calls

strDelay ToolsManager::DelayCall(float time, Callback<> callback) { return DH->DelayCall(time, std::move(callback)); }

strDelay ToolsManager::DelayCallUnScale(float time, Callback<> callback) {
    return DH->DelayCallUnScale(time, std::move(callback));
}

void ToolsManager::RemoveDelay(const strDelay& delay) { DelayHandle::RemoveDelay(delay); }

void ToolsManager::RemoveAllDelay() {
    if (DH) DH->RemoveAtAll();
}

void ToolsManager::ShowDelayLog() const { DH->ShowDelayLog(); }

// ---- Effects

ObjectRef ToolsManager::ShowEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                                   const ObjectRef& parent, const Callback<ObjectRef>& callback) {
    return EH->ShowEffect(name, position, euler, lifeSeconds, parent, callback);
}

ObjectRef ToolsManager::ShowEffectPool(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                                       const ObjectRef& parent, const Callback<ObjectRef>& callback) {
    return EH->ShowEffectPool(name, position, euler, lifeSeconds, parent, callback);
}

void ToolsManager::ShowTextEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                                  const ObjectRef& parent, std::string text, Callback<ObjectRef> callback) {
    EH->ShowTextEffect(name, position, euler, lifeSeconds, parent, std::move(text), std::move(callback));
}

void ToolsManager::HideEffect(const ObjectRef& effect) { EH->HideEffect(effect); }
void ToolsManager::HidePoolEffect(std::string_view name) { EH->HidePoolEffect(name); }
void ToolsManager::RemoveAtAllEffect() { EH->RemoveAtAll(); }

}  // namespace proDrav
