/*
 * Walks a subtree once and keeps its bindable elements in one map by full name, so that later
 * lookups need no path. The typed getters all go through Find and then ask the element for its
 * component. Node and NodeOne can add more elements to the same map afterwards.
 */
#include "ui/framework/bind_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace proDrav {
namespace {

// Prefix and component must both match: a "BtnPlay" without a Button is left out, while a "Node"
// needs no component.
bool IsBindable(const engine::SceneObject& object) {
    const std::string& name = object.Name();
    return (name.starts_with("Btn") && object.Get<Button>()) || (name.starts_with("Txt") && object.Get<Text>()) ||
           (name.starts_with("Img") && object.Get<Image>()) || (name.starts_with("Raw") && object.Get<RawImage>()) ||
           name.starts_with("Node");
}

}  // namespace

BindUI BindUI::Creator(const ObjectRef& root, bool isDeep) {
    BindUI binder;
    binder.BindChildren(*root, isDeep);
    return binder;
}

template <class Control>
Ref<Control> BindUI::FindControl(std::string_view prefix, std::string_view name) const {
    const ObjectRef element = Find(prefix, name);
    return element ? element->Get<Control>() : nullptr;
}

Ref<Button> BindUI::Btn(std::string_view name) const { return FindControl<Button>("Btn", name); }
Ref<Text> BindUI::Txt(std::string_view name) const { return FindControl<Text>("Txt", name); }
Ref<Image> BindUI::Img(std::string_view name) const { return FindControl<Image>("Img", name); }
Ref<RawImage> BindUI::Raw(std::string_view name) const { return FindControl<RawImage>("Raw", name); }

ObjectRef BindUI::Node(std::string_view name, bool isDeep) {
    const ObjectRef node = Find("Node", name);
    // Names found here replace equal ones bound earlier.
    if (node && isDeep) BindChildren(*node, true);
    return node;
}

ObjectRef BindUI::NodeOne(std::string_view name) {
    const ObjectRef node = Find("Node", name);
    if (node) BindChildren(*node, false);
    return node;
}

void BindUI::BindChildren(const engine::SceneObject& parent, bool isDeep) {
    for (const auto& child : parent.ChildList()) {
        // Descendants go in first, so a child that shares its name with something below it wins.
        if (isDeep) BindChildren(*child, true);
        if (IsBindable(*child)) m_elements[child->Name()] = child.get();
    }
}

ObjectRef BindUI::Find(std::string_view prefix, std::string_view name) const {
    const auto found = m_elements.find(name);
    // The prefix check makes Btn("TxtTitle") give null even when that text is bound.
    return found != m_elements.end() && name.starts_with(prefix) ? found->second : nullptr;
}

}  // namespace proDrav
