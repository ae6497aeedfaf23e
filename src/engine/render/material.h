#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/tracked.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class Fields;

/// A shader and the named values it is drawn with. Each `Surface` owns its own, so changing one copy of a template
/// leaves the others alone. Values outlast a change of shader.
class Material final : public Tracked {
public:
    /// A material as an asset is a template whose root is a `Surface`. Null when `path` names no such template.
    static std::shared_ptr<Material> LoadCopy(AssetStore& store, std::string_view path);

    void Describe(Fields& fields);

    const ShaderPtr& GetShader() const { return m_shader; }
    void SetShader(ShaderPtr shader) { m_shader = std::move(shader); }

    /// White unless set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    /// Zero unless set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Null, which draws as white, unless set.
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);

private:
    ShaderPtr m_shader;
    OrderedMap<std::string, Color> m_colors;
    OrderedMap<std::string, float> m_floats;
    OrderedMap<std::string, TexturePtr> m_textures;
};

}  // namespace engine
