/*
 * Builds, copies, moves and searches the tree of scene objects, in which each parent owns its
 * children. Changing links and waking are separate steps: Adopt and Detach leave the active flags
 * alone, and SyncActivity then brings them in line and informs the components. Cloning copies the
 * tree, fills the fields, hangs the copy in place and wakes it last. Destruction is only queued
 * here, and Scene carries it out.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

SceneObject& OrSceneRoot(const ObjectRef& parent) { return parent ? *parent : Scene::Current().Root(); }

}  // namespace

ObjectRef SceneObject::Create(std::string name, const ObjectRef& parent) {
    SceneObject& object = OrSceneRoot(parent).Adopt(std::make_unique<SceneObject>(std::move(name)));
    object.SyncActivity();
    return object;
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

ObjectRef SceneObject::Clone(const ObjectRef& parent) {
    SceneObject& copy = CopyUnder(parent);
    copy.SyncActivity();
    return copy;
}

ObjectRef SceneObject::Clone(Vec3 position, Quat rotation, const ObjectRef& parent) {
    SceneObject& copy = CopyUnder(parent);
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SyncActivity();
    return copy;
}

SceneObject& SceneObject::CopyUnder(const ObjectRef& parent) {
    CopyMap copies;
    std::unique_ptr<SceneObject> copy = CopyTree(copies);
    copies.CopyFields();
    // Only the top of the copy gets the suffix, and it adds up: a clone of "Gem(Clone)" is named
    // "Gem(Clone)(Clone)".
    copy->m_name += "(Clone)";
    return OrSceneRoot(parent).Adopt(std::move(copy));
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>(m_name);
    copy->m_tag = m_tag;
    copy->m_anchoredPosition = m_anchoredPosition;
    copy->m_rotation = m_rotation;
    copy->m_scale = m_scale;
    copy->m_anchoring = m_anchoring;
    copy->m_opacity = m_opacity;
    // The hierarchy flag is not copied and stays false until SyncActivity runs on the hung copy.
    // The kept flag is not copied either, so the clone of a kept object goes with its scene.
    copy->m_isActive = m_isActive;
    copies.Add(*this, *copy);

    for (const auto& component : m_components) {
        if (!component->m_factory) continue;
        Component& twin = copy->Add(component->m_factory);
        twin.m_isEnabled = component->m_isEnabled;
        copies.Add(*component, twin);
    }
    for (const auto& child : m_children) copy->Adopt(child->CopyTree(copies));
    return copy;
}

void SceneObject::Destroy() { Scene::Current().Doom(*this); }

void SceneObject::DestroyChildren() {
    // Destroy leaves m_children as it is, so the loop may walk the live list.
    for (const auto& child : m_children) child->Destroy();
}

void SceneObject::SetActive(bool active) {
    if (m_isActive == active) return;
    m_isActive = active;
    // At this point the parent's components see the new own flag, but still the old state in the
    // hierarchy.
    if (m_parent) m_parent->NoteChildrenChanged();
    SyncActivity();
}

void SceneObject::SyncActivity() {
    // All flags first, so that a waking component sees the whole subtree as it will be.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const Ref<Component>& component : affected) {
        if (component) component->SyncState();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool active = m_isActive && m_parent && m_parent->m_isActiveInHierarchy;
    // An unchanged flag ends the descent, because the flags below depend only on this one and
    // their own. If a parent wakes above a child whose own flag is false, that child stays
    // inactive and its subtree is not visited.
    if (active == m_isActiveInHierarchy) return;
    m_isActiveInHierarchy = active;
    for (const auto& component : m_components) affected.emplace_back(*component);
    for (const auto& child : m_children) child->SpreadActivity(affected);
}

void SceneObject::CollectComponents(std::vector<Ref<Component>>& components) const {
    for (const auto& component : m_components) components.emplace_back(*component);
    for (const auto& child : m_children) child->CollectComponents(components);
}

void SceneObject::NoteChildrenChanged() {
    for (const auto& component : m_components) {
        if (component->m_isRunning) component->OnChildrenChanged();
    }
}

// Hides the nameless root, so a climb through Parent() ends at a top-level object.
ObjectRef SceneObject::Parent() const { return m_parent && !m_parent->m_isSceneRoot ? m_parent : nullptr; }

void SceneObject::SetParent(const ObjectRef& parent) {
    SceneObject& newParent = OrSceneRoot(parent);
    // Starts at the new parent itself, so an object cannot be hung under itself either. The check
    // precedes Detach, so a throw leaves the tree untouched.
    for (const SceneObject* above = &newParent; above; above = above->m_parent) {
        if (above == this) throw std::logic_error("'" + m_name + "' cannot become its own descendant");
    }
    // The world values must be read now, since they depend on the parent that Detach removes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    newParent.Adopt(Detach());
    const Vec3 parentScale = newParent.WorldScale();
    // A parent with a zero scale on some axis would mean dividing by zero, so the object then
    // keeps its local values. Otherwise a world scale of 2 under a parent scale of 4 becomes a
    // local scale of 0.5.
    if (parentScale.x * parentScale.y * parentScale.z != 0) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(scale / parentScale);
    }
    SyncActivity();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->m_parent = this;
    // The cached world matrix does not yet account for the new parent.
    child->MarkStale();
    NoteChildrenChanged();
    return *m_children.emplace_back(std::move(child));
}

// Needs a parent, which is used unchecked. Ownership passes to the caller, and dropping the result
// deletes the subtree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out before the erase, which would otherwise delete this object in the middle of its
    // own method.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent->NoteChildrenChanged();
    m_parent = nullptr;
    return self;
}

ObjectRef SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index].get() : nullptr;
}

std::vector<ObjectRef> SceneObject::Children() const {
    std::vector<ObjectRef> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

ObjectRef SceneObject::Find(std::string_view path) {
    // Also ends the recursion: once the last name is matched, the rest is empty and the object
    // reached returns itself.
    if (path.empty() || path == ".") return this;
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // "Arm/Hand" gives the name "Arm" and the rest "Hand"; "Arm" alone gives an empty rest.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    // Uses m_parent and not Parent(), so ".." from a top-level object reaches the nameless root
    // and, through it, its siblings.
    if (name == "..") return m_parent ? m_parent->Find(rest) : nullptr;
    for (const auto& child : m_children) {
        if (child->m_name != name) continue;
        // Siblings may share a name. If the first "Arm" has no "Hand", the search goes on with the
        // next "Arm".
        if (const ObjectRef found = child->Find(rest)) return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, ComponentFactory factory) {
    // Refers to the component on the heap and not to the vector's slot, so it stays valid if more
    // components are added while this one wakes.
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_object = this;
    attached.m_factory = factory;
    // Comes last, because the component may wake here and needs its object by then.
    attached.SyncState();
    return attached;
}

}  // namespace engine
