#pragma once

#include "engine/assets/asset_store.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Value;

/// An object tree as an asset: a panel, a map piece, an effect or a whole scene. It holds one sleeping prototype
/// and every instance is a clone of that. docs/content.md describes the format.
class Template {
public:
    static constexpr std::string_view kExtension = ".template";
    static std::shared_ptr<Template> Decode(std::string_view bytes, AssetStore& store);

    /// Throws `ValueError` at the first mistake.
    Template(const Value& root, AssetStore& store, bool isBaking);

    ObjectRef Instantiate(const ObjectRef& parent = nullptr) const { return m_prototype->Clone(parent); }
    ObjectRef Instantiate(Vec3 position, Quat rotation, const ObjectRef& parent = nullptr) const {
        return m_prototype->Clone(position, rotation, parent);
    }

    SceneObject& Prototype() const { return *m_prototype; }

private:
    struct Unread;

    static std::unique_ptr<SceneObject> Build(const Value& source, int depth, std::vector<Unread>& unread);
    static void Place(SceneObject& object, const Value& source);

    std::unique_ptr<SceneObject> m_prototype;
};

}  // namespace engine
