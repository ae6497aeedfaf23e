/*
 * Moves values into component fields from two sources: parsed template values and another
 * component of the same type. Both work through the list of names, addresses and functions that
 * Describe builds. Reading matches fields by name, while copying matches them by position and
 * turns references through a CopyMap.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

template <class T>
T* Counterpart(const std::vector<std::pair<T*, T*>>& pairs, T* original) {
    // Null comes back as null, since the pairs are made from references and never hold it.
    const auto found = std::ranges::find(pairs, original, &std::pair<T*, T*>::first);
    return found == pairs.end() ? original : found->second;
}

}  // namespace

ObjectRef ReadContext::FindObject(const Value& path) const {
    std::string text = path.AsText();
    ObjectRef start = object;
    if (text.starts_with('/')) {
        while (start->Parent()) start = start->Parent();
        // "/Body/Arm" is searched as "Body/Arm" from the topmost ancestor. A lone "/" leaves an
        // empty path, for which Find returns that ancestor itself.
        text.erase(0, 1);
    }
    const ObjectRef found = start->Find(text);
    if (!found) path.Fail(fmt::format("there is no object '{}' from '{}'", text, start->Name()));
    return found;
}

SceneObject* CopyMap::CopyOf(SceneObject* original) const { return Counterpart(m_objects, original); }
Component* CopyMap::CopyOf(Component* original) const { return Counterpart(m_components, original); }

// Must run after the whole tree is paired, because a field may refer to an object that was copied
// later than the field's own component.
void CopyMap::CopyFields() const {
    for (const auto& [original, copy] : m_components) {
        Fields from;
        Fields to;
        original->Describe(from);
        copy->Describe(to);
        to.CopyFrom(from, *this);
    }
}

void Fields::Read(const Value& map, const ReadContext& context) const {
    for (const auto& [name, value] : map.Members()) {
        const auto field = std::ranges::find(m_fields, name, &Field::name);
        if (field == m_fields.end()) {
            std::string known;
            for (const Field& other : m_fields) known.append(" ").append(other.name);
            value.Fail(fmt::format("unknown field '{}'; the fields are:{}", name, known));
        }
        // A field that is null in the map, or absent from it, keeps the value it already has.
        if (!value.IsNull()) field->read(field->address, value, context);
    }
}

// Pairs fields by index, so Describe must list the same fields in the same order for both objects;
// at() throws if the original's list is shorter.
void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].copy(m_fields[i].address, original.m_fields.at(i).address, copies);
    }
}

namespace detail {

void ReadPlain(bool& field, const Value& value) { field = value.AsBool(); }
void ReadPlain(int& field, const Value& value) { field = value.AsInt(); }
void ReadPlain(float& field, const Value& value) { field = value.AsFloat(); }
void ReadPlain(std::string& field, const Value& value) { field = value.AsText(); }
void ReadPlain(Vec2& field, const Value& value) { field = value.AsVec2(); }
void ReadPlain(Vec3& field, const Value& value) { field = value.AsVec3(); }
void ReadPlain(Vec4& field, const Value& value) { field = value.AsVec4(); }
void ReadPlain(Color& field, const Value& value) { field = value.AsColor(); }

void FailEnum(const Value& value, std::string_view declaration) {
    value.Fail(fmt::format("'{}' is none of {}", value.AsText(), declaration));
}

void FailAsset(const Value& path, std::string_view extension) {
    // Drops the leading character, so ".abc" is reported as "abc". The extension must not be
    // empty, or substr throws.
    path.Fail(fmt::format("the {} '{}' is missing or damaged", extension.substr(1), path.AsText()));
}

}  // namespace detail
}  // namespace engine
