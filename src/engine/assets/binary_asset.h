#pragma once

#include "engine/assets/asset_store.h"

namespace engine {

/// A resource that the game parses itself, such as a configuration table.
struct BinaryAsset {
    static constexpr std::string_view kExtension = ".bytes";

    static std::shared_ptr<BinaryAsset> Decode(std::string_view bytes, AssetStore& /*store*/) {
        return std::make_shared<BinaryAsset>(BinaryAsset{std::string(bytes)});
    }

    std::string bytes;
};

}  // namespace engine
