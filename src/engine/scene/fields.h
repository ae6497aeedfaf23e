#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/value.h"
#include "engine/core/enum_names.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// What a field is read with.
struct ReadContext {
    AssetStore& assets;
    /// The object whose component is being read. Paths start here, or at the template's root after a "/".
    SceneObject& object;
    /// True in the bake, which has time for checks that the game skips.
    bool isBaking = false;

    ObjectRef FindObject(const Value& path) const;
};

/// Pairs the parts of an object tree with their copies while it is cloned.
class CopyMap {
public:
    void Add(SceneObject& original, SceneObject& copy) { m_objects.emplace_back(&original, &copy); }
    void Add(Component& original, Component& copy) { m_components.emplace_back(&original, &copy); }

    /// The copy of something inside the tree; anything outside it stands for itself.
    SceneObject* CopyOf(SceneObject* original) const;
    Component* CopyOf(Component* original) const;

    void CopyFields() const;

private:
    std::vector<std::pair<SceneObject*, SceneObject*>> m_objects;
    std::vector<std::pair<Component*, Component*>> m_components;
};

/// The fields of a component or record, declared once for templates and for cloning:
///
///     void Describe(Fields& fields) override { fields("texture", m_texture)("color", m_color); }
///
/// A field is one of:
/// - bool, int, float, std::string, Vec2, Vec3, Vec4, Color, or a `NAMED_ENUM`;
/// - `std::shared_ptr` to an asset (written as its path), or to const data that all copies share;
/// - `Ref` to an object or a component (written as the object's path);
/// - a record with its own `Describe`, or with `static T FromValue(const Value&, const ReadContext&)`;
/// - `std::optional`, `std::vector` or `OrderedMap<std::string, T>` of those.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view name, T& field);

    /// Fills the fields that `map` names; a name that is no field is an error.
    void Read(const Value& map, const ReadContext& context) const;
    /// Takes the values of a list made by the same `Describe`.
    void CopyFrom(const Fields& original, const CopyMap& copies) const;

private:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(void* field, const Value& value, const ReadContext& context);
        void (*copy)(void* field, const void* original, const CopyMap& copies);
    };

    std::vector<Field> m_fields;
};

namespace detail {

template <class T, template <class...> class Kind>
inline constexpr bool kIs = false;
template <template <class...> class Kind, class... Args>
inline constexpr bool kIs<Kind<Args...>, Kind> = true;

void ReadPlain(bool& field, const Value& value);
void ReadPlain(int& field, const Value& value);
void ReadPlain(float& field, const Value& value);
void ReadPlain(std::string& field, const Value& value);
void ReadPlain(Vec2& field, const Value& value);
void ReadPlain(Vec3& field, const Value& value);
void ReadPlain(Vec4& field, const Value& value);
void ReadPlain(Color& field, const Value& value);

[[noreturn]] void FailEnum(const Value& value, std::string_view declaration);
[[noreturn]] void FailAsset(const Value& path, std::string_view extension);

template <class T>
void ReadReference(Ref<T>& field, const Value& path, const ReadContext& context) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        field = context.FindObject(path);
    } else {
        field = context.FindObject(path)->Get<T>();
        if (!field) path.Fail("'" + path.AsText() + "' lacks the component that this field needs");
    }
}

/// Turns references into the cloned tree towards the copies.
template <class T>
void Retarget(T& field, const CopyMap& copies) {
    if constexpr (kIs<T, Ref>) {
        field = static_cast<decltype(field.Get())>(copies.CopyOf(field.Get()));
    } else if constexpr (kIs<T, std::vector>) {
        for (auto& item : field) Retarget(item, copies);
    }
}

}  // namespace detail

/// Reads one value of any field type.
template <class T>
void ReadField(T& field, const Value& value, const ReadContext& context) {
    using detail::kIs;
    if constexpr (requires { T::FromValue(value, context); }) {
        field = T::FromValue(value, context);
    } else if constexpr (requires(Fields & fields) { field.Describe(fields); }) {
        Fields fields;
        field.Describe(fields);
        fields.Read(value, context);
    } else if constexpr (NamedEnum<T>) {
        const std::optional<T> parsed = ParseEnum<T>(value.AsText());
        if (!parsed) detail::FailEnum(value, EnumDeclaration(field));
        field = *parsed;
    } else if constexpr (kIs<T, Ref>) {
        detail::ReadReference(field, value, context);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        using Pointee = std::remove_const_t<typename T::element_type>;
        if constexpr (Asset<Pointee>) {
            field = context.assets.Load<Pointee>(value.AsText());
            if (!field) detail::FailAsset(value, Pointee::kExtension);
        } else {
            auto data = std::make_shared<Pointee>();
            ReadField(*data, value, context);
            field = std::move(data);
        }
    } else if constexpr (kIs<T, std::optional>) {
        ReadField(field.emplace(), value, context);
    } else if constexpr (kIs<T, std::vector>) {
        field.clear();
        for (const Value& item : value.Items()) ReadField(field.emplace_back(), item, context);
    } else if constexpr (kIs<T, OrderedMap>) {
        for (const auto& [key, member] : value.Members()) ReadField(field[std::string(key)], member, context);
    } else {
        detail::ReadPlain(field, value);
    }
}

template <class T>
Fields& Fields::operator()(std::string_view name, T& field) {
    const auto read = [](void* address, const Value& value, const ReadContext& context) {
        ReadField(*static_cast<T*>(address), value, context);
    };
    const auto copy = [](void* address, const void* original, const CopyMap& copies) {
        detail::Retarget(*static_cast<T*>(address) = *static_cast<const T*>(original), copies);
    };
    m_fields.push_back({name, &field, read, copy});
    return *this;
}

}  // namespace engine
