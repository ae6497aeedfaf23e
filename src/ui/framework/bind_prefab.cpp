/*
 * Readies a scene object, hands the new item to a component on it, and only then runs the item's
 * Init.
 */
#include "ui/framework/bind_prefab.h"

namespace proDrav {
namespace {

/// Ties an item's life to its object's. Copies of the object do not inherit it.
class ItemOwner final : public engine::Component {
public:
    explicit ItemOwner(std::unique_ptr<BindPrefab> item) : m_item(std::move(item)) {}

private:
    std::unique_ptr<BindPrefab> m_item;
};

}  // namespace

void BindPrefab::Destroy() {
    // Listeners go at once, because the object itself lasts until the end of the frame.
    m_btnAction.Clear();
    DestroyImpl();
    m_object->Destroy();
}

ObjectRef BindPrefab::Place(const ObjectRef& source, const ObjectRef& parent, bool copy) {
    const ObjectRef object = copy ? source->Clone(parent) : source;
    if (!copy) object->SetParent(parent);
    object->SetLocalScale(Vec3(1));
    object->SetLocalPosition({});
    object->SetLocalEuler({});
    object->SetActive(true);
    return object;
}

BindPrefab& BindPrefab::Attach(std::unique_ptr<BindPrefab> item, const ObjectRef& object) {
    // Taken before the move below, which leaves the pointer empty.
    BindPrefab& attached = *item;
    attached.m_object = object;
    object->Add<ItemOwner>(std::move(item));
    // Init comes last because it looks up elements through m_object.
    attached.Init();
    return attached;
}

}  // namespace proDrav
