#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "ui/framework/button_bindings.h"

namespace proDrav {

/// The code behind one list item or tab. Its scene object owns it, so it goes with its list or panel.
class BindPrefab : public engine::Tracked {
public:
    /// Binds a new `Item` to a copy of `source`, or to `source` itself, which is placed under `parent` and shown.
    template <class Item>
    static Ref<Item> Creator(const ObjectRef& source, const ObjectRef& parent, bool copy = true) {
        return Creator<Item>(Place(source, parent, copy));
    }

    /// Binds a new `Item` to the object as it stands.
    template <class Item>
    static Ref<Item> Creator(const ObjectRef& object) {
        return static_cast<Item*>(&Attach(std::make_unique<Item>(), object));
    }

    /// Destroys the scene object, and with it the item, at the end of the frame.
    void Destroy();

    const ObjectRef& RTransform() const { return m_object; }

protected:
    /// Finds the elements and binds the buttons.
    virtual void Init() = 0;
    virtual void DestroyImpl() {}

    /// Makes no sound.
    void AddBtnClick(const Ref<Button>& button, Callback<> action) { m_btnAction.Add(button, std::move(action)); }

    /// The element at a path below the item, or its component; null when there is none.
    ObjectRef GetComponent(std::string_view path) const { return m_object->Find(path); }
    template <class T>
    Ref<T> GetComponent(std::string_view path) const {
        return m_object->Find<T>(path);
    }

private:
    static ObjectRef Place(const ObjectRef& source, const ObjectRef& parent, bool copy);
    static BindPrefab& Attach(std::unique_ptr<BindPrefab> item, const ObjectRef& object);

    ObjectRef m_object;
    ButtonBindings m_btnAction;
};

}  // namespace proDrav
