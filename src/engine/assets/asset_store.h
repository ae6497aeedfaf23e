#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/blob.h"

namespace engine {

class AssetStore;

/// An asset kind names the extension of its files and decodes one, throwing when it is damaged.
template <class T>
concept Asset = requires(const Blob& bytes, AssetStore& store) {
    T::kExtension;
    T::Decode(bytes, store);
};

/// Hands out assets by path, decoding each file once. The resource folder is one store and every bundle another.
class AssetStore {
public:
    /// What this store lacks is looked for in `fallback`, which must outlive it.
    explicit AssetStore(AssetStore* fallback = nullptr) : m_fallback(fallback) {}
    virtual ~AssetStore() = default;

    /// Null when there is no asset of this kind at `path`; a damaged one is logged as well.
    template <Asset T>
    std::shared_ptr<T> Load(std::string_view path) {
        const auto decode = [](const Blob& bytes, AssetStore& store) -> std::shared_ptr<void> {
            return T::Decode(bytes, store);
        };
        return std::static_pointer_cast<T>(LoadFile(std::string(path).append(T::kExtension), decode));
    }

    /// Why the asset at `path` could not be decoded when it was asked for; empty when it was, or there is none.
    template <Asset T>
    std::string FaultOf(std::string_view path) const {
        return FaultOfFile(std::string(path).append(T::kExtension));
    }

    /// Frees what nothing else refers to. Assets asked for a moment ago stay, because they tend to come back.
    void UnloadUnused();

    /// The bytes of one of this store's own files.
    virtual std::optional<Blob> Read(const std::string& file) const = 0;

private:
    using Decoder = std::shared_ptr<void> (*)(const Blob& bytes, AssetStore& store);

    struct Entry {
        std::shared_ptr<void> asset;
        double lastAsked = 0;
        std::string fault;
    };

    std::shared_ptr<void> LoadFile(const std::string& file, Decoder decode);
    std::string FaultOfFile(const std::string& file) const;

    AssetStore* m_fallback;
    std::unordered_map<std::string, Entry> m_loaded;
};

/// The store over the baked resource folder.
AssetStore& Resources();

}  // namespace engine
