/*
 * Creates effect objects from templates and retires them either by destroying them or by parking
 * them in a pool kept per effect name. `ShowEffect` and `ShowEffectPool` both create through
 * `Make`, which records the object in `m_listObj`, so `RemoveAtAll` can destroy one-shot and
 * pooled objects alike. A pooled object moves from `shown` to `resting` when its delayed `Recycle`
 * runs, and back once `Reuse` finds it alive. Text effects arrive asynchronously and enter neither
 * list.
 */
#include "framework/effect_handle.h"

#include "engine/ui/text.h"
#include "framework/main_mono.h"
#include "framework/tools_manager.h"
#include "online/hotupdate/hot_fix_manager.h"

namespace proDrav {

ObjectRef EffectHandle::ShowEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                                   const ObjectRef& parent, const Callback<ObjectRef>& callback) {
    const ObjectRef effect = Make(name, position, euler, parent);
    if (effect && lifeSeconds > 0) Tools().DelayCall(lifeSeconds, Bind([this, effect] { HideEffect(effect); }));
    callback(effect);
    return effect;
}

ObjectRef EffectHandle::ShowEffectPool(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                                       const ObjectRef& parent, const Callback<ObjectRef>& callback) {
    const auto known = m_dicPool.find(name);
    // A map keeps its elements in place when others are added, so the delayed call below may hold
    // on to this reference.
    Pool& pool = known != m_dicPool.end() ? known->second : m_dicPool[std::string(name)];

    ObjectRef effect = Reuse(pool, position, euler);
    if (!effect) effect = Make(name, position, euler, parent);
    if (effect) {
        pool.shown.push_back(effect);
        // With a life of 0 or less nothing is queued: the object stays in `shown` and is not
        // reused.
        if (lifeSeconds > 0) Tools().DelayCall(lifeSeconds, Bind([&pool, effect] { Recycle(pool, effect); }));
    }
    callback(effect);
    return effect;
}

void EffectHandle::ShowTextEffect(std::string_view name, Vec3 position, Vec3 euler, float /*lifeSeconds*/,
                                  const ObjectRef& parent, std::string text, Callback<ObjectRef> callback) {
    // The text is set before the callback runs; a null arrival skips the label but still reaches
    // the callback.
    const auto onArrival = [text = std::move(text), callback = std::move(callback)](const ObjectRef& effect) {
        if (const auto label = effect ? effect->Find<engine::Text>("Canvas/Text") : nullptr) label->SetText(text);
        callback(effect);
    };
    hotupdate::HotFixManager::Instance().ABLoadObjAsync(name, position, engine::FromEuler(euler),
                                                        parent ? parent : Com->m_tranEffectGroup, Bind(onArrival));
}

void EffectHandle::HideEffect(const ObjectRef& effect) {
    Tools().DestroyObj(effect);
    // Compares with a copy, since `effect` may refer to an element of this very list, which
    // erasing shifts.
    std::erase(m_listObj, ObjectRef(effect));
}

void EffectHandle::HidePoolEffect(std::string_view name) {
    const auto known = m_dicPool.find(name);
    if (known == m_dicPool.end()) return;
    for (const ObjectRef& effect : known->second.shown) Tools().SwitchObj(effect, false);
}

void EffectHandle::RemoveAtAll() {
    for (const ObjectRef& effect : std::exchange(m_listObj, {})) Tools().DestroyObj(effect);
    // Emptying the pool but keeping its entry lets a pending `Recycle` find nothing in `shown` and
    // return.
    for (auto& [name, pool] : m_dicPool) pool = {};
}

ObjectRef EffectHandle::Make(std::string_view name, Vec3 position, Vec3 euler, const ObjectRef& parent) {
    const ObjectRef effect = Tools().ResourcesLoad(Tools().Str.Ap("Effect/").Ap(name).ToStr(), position,
                                                   engine::FromEuler(euler), parent ? parent : Com->m_tranEffectGroup);
    if (effect) m_listObj.push_back(effect);
    return effect;
}

ObjectRef EffectHandle::Reuse(Pool& pool, Vec3 position, Vec3 euler) {
    // An effect goes with its parent, so the pool may name objects that are no more.
    while (!pool.resting.empty()) {
        const ObjectRef effect = pool.resting.back();
        pool.resting.pop_back();
        if (!effect) continue;

        // Placed before it is activated, so it never appears at its old spot.
        effect->SetPosition(position);
        effect->SetRotation(engine::FromEuler(euler));
        effect->SetActive(true);
        return effect;
    }
    return nullptr;
}

void EffectHandle::Recycle(Pool& pool, const ObjectRef& effect) {
    if (std::erase(pool.shown, effect) == 0 || !effect) return;
    effect->SetActive(false);
    pool.resting.push_back(effect);
}

}  // namespace proDrav
