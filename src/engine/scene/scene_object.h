#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class CopyMap;

/// How an object's rectangle hangs in its parent's. Anchors and pivot run from (0, 0), the bottom left, to
/// (1, 1). The size is the span between the anchors plus `sizeDelta`.
struct Anchoring {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};

    bool operator==(const Anchoring&) const = default;
};

/// A named node of the scene with a transform, a rectangle (empty outside the interface) and components.
/// Its parent owns it; everyone else holds an `ObjectRef`.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object; at the top of the scene when there is no parent.
    static ObjectRef Create(std::string name, const ObjectRef& parent = nullptr);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    /// A copy of this object and all below it, named "...(Clone)", with the same local transform.
    ObjectRef Clone(const ObjectRef& parent = nullptr);
    /// The same, standing at a world position and rotation before any of its components wakes.
    ObjectRef Clone(Vec3 position, Quat rotation, const ObjectRef& parent = nullptr);

    /// Removes the object and all below it at the end of the frame. May be asked twice.
    void Destroy();
    void DestroyChildren();
    /// Lets a top-level object outlive the loading of another scene.
    void KeepAcrossScenes() { m_isKept = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    /// The object's own flag, whatever its parents'.
    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool active);

    /// Multiplies into the alpha of everything drawn at or below this object.
    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }

    // ---- Hierarchy

    /// Null at the top of the scene.
    ObjectRef Parent() const;
    /// Keeps the world transform and appends the object as the last sibling.
    void SetParent(const ObjectRef& parent);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Null outside the range.
    ObjectRef Child(int index) const;
    /// A snapshot, so the loop over it may add and move children.
    std::vector<ObjectRef> Children() const;
    /// The live list, for walks that change nothing.
    std::span<const std::unique_ptr<SceneObject>> ChildList() const { return m_children; }

    /// The descendant at "Child/Grandchild", active or not; ".." steps up. Null when there is none.
    ObjectRef Find(std::string_view path);

    /// The component of the descendant at `path`; null when either is missing.
    template <class T>
    Ref<T> Find(std::string_view path) {
        const ObjectRef object = Find(path);
        return object ? object->Get<T>() : nullptr;
    }

    // ---- Components

    /// Wakes at once on an active object. Copies of the object get the component if it needs no arguments.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        if constexpr (sizeof...(Args) == 0) {
            Attach(std::move(component), &MakeComponent<T>);
        } else {
            Attach(std::move(component), nullptr);
        }
        return added;
    }

    Component& Add(ComponentFactory factory) { return Attach(factory(), factory); }

    /// The first component that is a `T`, or null.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, looking on this object and then up through its parents.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_parent ? own : m_parent->GetInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }

    // ---- Transform. Under a screen canvas, world units are design units from the bottom left.

    Vec3 LocalPosition() const { return m_anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// Exact unless a rotated object sits under an unevenly scaled one.
    Vec3 WorldScale() const;

    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_rotation * FromEuler(degrees))); }
    /// Moves along the object's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }

    const Mat4& WorldMatrix() const {
        if (m_isStale) Refresh();
        return m_world;
    }
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 ToLocal(Vec3 world) const;

    // ---- Rectangle

    const Anchoring& GetAnchoring() const { return m_anchoring; }
    void SetAnchoring(const Anchoring& anchoring);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle around the pivot, in the object's own space.
    Rect LocalRect() const;

private:
    friend class Scene;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component, ComponentFactory factory);
    /// Hangs `child` below this object without waking it.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> CopyTree(CopyMap& copies);
    SceneObject& CopyUnder(const ObjectRef& parent);

    /// Brings the subtree's active flags in line with its parent's and tells the components.
    void SyncActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void CollectComponents(std::vector<Ref<Component>>& components) const;
    void NoteChildrenChanged();

    Vec3 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void MarkStale();
    void Refresh() const;

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_anchoredPosition{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    Anchoring m_anchoring;
    float m_opacity = 1;

    mutable Mat4 m_world{1};
    mutable Vec2 m_size{0};
    mutable bool m_isStale = true;

    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isSceneRoot = false;
    bool m_isKept = false;
};

}  // namespace engine
