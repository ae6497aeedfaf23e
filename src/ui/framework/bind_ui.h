#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "ui/framework/ui_names.h"

namespace proDrav {

/// Finds elements by name alone. It knows those whose name begins with the prefix of their kind: "Btn", "Txt", "Img",
/// "Raw", or "Node" for any object. Of two with one name the later wins; an unknown name gives null.
class BindUI {
public:
    /// Binds the children of `root`, or with `isDeep` everything below it.
    static BindUI Creator(const ObjectRef& root, bool isDeep = true);

    Ref<Button> Btn(std::string_view name) const;
    Ref<Text> Txt(std::string_view name) const;
    Ref<Image> Img(std::string_view name) const;
    Ref<RawImage> Raw(std::string_view name) const;

    /// With `isDeep`, everything below the node is bound as well.
    ObjectRef Node(std::string_view name, bool isDeep = false);
    /// Binds the node's children as well.
    ObjectRef NodeOne(std::string_view name);

    template <class T>
    Ref<T> GetNodeComponent(std::string_view name) {
        const ObjectRef node = NodeOne(name);
        return node ? node->Get<T>() : nullptr;
    }

    void Clear() { m_elements.clear(); }

private:
    BindUI() = default;

    void BindChildren(const engine::SceneObject& parent, bool isDeep);
    ObjectRef Find(std::string_view prefix, std::string_view name) const;
    template <class Control>
    Ref<Control> FindControl(std::string_view prefix, std::string_view name) const;

    /// The prefixes keep the kinds apart.
    std::map<std::string, ObjectRef, std::less<>> m_elements;
};

}  // namespace proDrav
