#pragma once

#include <map>

#include "engine/assets/asset_store.h"

namespace engine {

/// Baked assets in one file, a zip archive, so that they can be replaced after release. What its assets refer to
/// is looked for in the bundle first and then in the resources. It holds data only, and is unpacked into memory.
class AssetBundle final : public AssetStore {
public:
    /// File names, such as "Icon/Shop.png", to their bytes.
    using Files = std::map<std::string, std::string>;

    /// The most that a bundle may hold, packed or unpacked.
    static constexpr std::size_t kMaxBytes = std::size_t{128} << 20;

    /// Null when the bytes are no bundle, are damaged, or unpack to more than a bundle may hold.
    static std::shared_ptr<AssetBundle> FromMemory(std::string_view bytes);
    static std::shared_ptr<AssetBundle> FromFile(const std::string& path);
    /// Whether `FromFile` would take the file as a bundle, found without holding more than a piece of it.
    static bool IsBundleFile(const std::string& path);

    /// The bytes of a bundle; the same files always give the same bytes. `mainFile` may be empty.
    static std::string Pack(Files files, const std::string& mainFile);

    explicit AssetBundle(Files files);

    bool HasMainAsset() const { return m_files.contains(m_mainFile); }
    template <Asset T>
    bool HasMainAsset() const {
        return HasMainAsset() && m_mainFile.ends_with(T::kExtension);
    }

    /// Null when there is none, or it is of another kind.
    template <Asset T>
    std::shared_ptr<T> MainAsset() {
        if (!HasMainAsset<T>()) return nullptr;
        const std::string_view extension = T::kExtension;
        return Load<T>(std::string_view(m_mainFile).substr(0, m_mainFile.size() - extension.size()));
    }

    std::optional<Blob> Read(const std::string& file) const override;

private:
    Files m_files;
    std::string m_mainFile;
};

}  // namespace engine
