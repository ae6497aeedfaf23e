#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"

namespace engine {

/// The GLSL ES text of both stages of one look, as a shared asset. The renderer compiles it when it is first drawn.
/// docs/content.md describes what a shader is given.
struct Shader : std::enable_shared_from_this<Shader> {
    static constexpr std::string_view kExtension = ".shader";

    static std::shared_ptr<Shader> Decode(std::string_view bytes, AssetStore& /*store*/) {
        auto shader = std::make_shared<Shader>();
        shader->source = bytes;
        return shader;
    }

    std::string source;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
