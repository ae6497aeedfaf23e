/*
 * Reads materials out of templates and keeps their values in maps keyed by name. Describe lists
 * the shader and the maps once, and LoadCopy uses that same list to carry the values over.
 */
#include "engine/render/material.h"

#include "engine/render/surface.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Looks up without inserting, so asking for an unset name gives T{} and leaves the map as it was.
template <class T>
T ValueOf(const OrderedMap<std::string, T>& values, std::string_view name) {
    const T* value = values.Find(name);
    return value ? *value : T{};
}

}  // namespace

std::shared_ptr<Material> Material::LoadCopy(AssetStore& store, std::string_view path) {
    const auto source = store.Load<Template>(path);
    const Ref<Surface> surface = source ? source->Prototype().Get<Surface>() : nullptr;
    if (!surface) return nullptr;

    auto copy = std::make_shared<Material>();
    Fields from;
    Fields to;
    // Both materials are described so that the fields can be matched; a field left out of Describe
    // would not reach the copy.
    surface->GetMaterial()->Describe(from);
    copy->Describe(to);
    to.CopyFrom(from, {});
    return copy;
}

void Material::Describe(Fields& fields) {
    fields("shader", m_shader)("colors", m_colors)("floats", m_floats)("textures", m_textures);
}

Color Material::GetColor(std::string_view name) const { return ValueOf(m_colors, name); }
// The setters add the name or overwrite its value.
void Material::SetColor(std::string_view name, Color color) { m_colors[std::string(name)] = color; }

float Material::GetFloat(std::string_view name) const { return ValueOf(m_floats, name); }
void Material::SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }

TexturePtr Material::GetTexture(std::string_view name) const { return ValueOf(m_textures, name); }
void Material::SetTexture(std::string_view name, TexturePtr texture) {
    m_textures[std::string(name)] = std::move(texture);
}

}  // namespace engine
