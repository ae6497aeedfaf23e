#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base_handle.h"

namespace proDrav {

/// Shows the templates below "Effect/": one-shot effects, which are destroyed when their time is up, and pooled ones,
/// which are hidden and used again. `ToolsManager` owns it.
class EffectHandle final : public BaseHandle {
public:
    /// Null when there is no such effect. Without a parent it joins the scene's effect group.
    ObjectRef ShowEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds, const ObjectRef& parent,
                         const Callback<ObjectRef>& callback);
    /// An object that is used again keeps the parent it had.
    ObjectRef ShowEffectPool(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds,
                             const ObjectRef& parent, const Callback<ObjectRef>& callback);
    /// The main asset of the bundle `name`, showing `text`. It may arrive in a later frame, and is the caller's to
    /// destroy: the life time is not used.
    void ShowTextEffect(std::string_view name, Vec3 position, Vec3 euler, float lifeSeconds, const ObjectRef& parent,
                        std::string text, Callback<ObjectRef> callback);

    void HideEffect(const ObjectRef& effect);
    /// The hidden objects return to the pool only when their time is up.
    void HidePoolEffect(std::string_view name);
    void RemoveAtAll();

private:
    struct Pool {
        std::vector<ObjectRef> resting;
        std::vector<ObjectRef> shown;
    };

    ObjectRef Make(std::string_view name, Vec3 position, Vec3 euler, const ObjectRef& parent);
    static ObjectRef Reuse(Pool& pool, Vec3 position, Vec3 euler);
    static void Recycle(Pool& pool, const ObjectRef& effect);

    std::vector<ObjectRef> m_listObj;
    /// Never loses an entry: pending calls point at the pools.
    std::map<std::string, Pool, std::less<>> m_dicPool;
};

}  // namespace proDrav
