#include "engine/assets/asset_store.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

/// Longer than a match, so that the next one finds its models and effects.
constexpr double kKeepSeconds = 300;

class ResourceFolder final : public AssetStore {
public:
    std::optional<Blob> Read(const std::string& file) const override {
        // Paths can come out of a downloaded bundle, and none may lead out of the folder.
        if (file.find("..") != std::string::npos) return std::nullopt;
        return Blob::Map(Settings().resourceDir + "/" + file);
    }
};

}  // namespace

std::shared_ptr<void> AssetStore::LoadFile(const std::string& file, Decoder decode) {
    if (const auto found = m_loaded.find(file); found != m_loaded.end()) {
        found->second.lastAsked = Time::UnscaledNow();
        return found->second.asset;
    }
    const std::optional<Blob> bytes = Read(file);
    if (!bytes) return m_fallback ? m_fallback->LoadFile(file, decode) : nullptr;

    // Entered before decoding, so that an asset which refers to itself finds nothing instead of recursing.
    Entry& entry = m_loaded[file];
    entry.lastAsked = Time::UnscaledNow();
    try {
        entry.asset = decode(*bytes, *this);
    } catch (const std::exception& error) {
        LogError("Cannot read asset {}: {}", file, error.what());
        entry.fault = error.what();
    }
    return entry.asset;
}

std::string AssetStore::FaultOfFile(const std::string& file) const {
    if (const auto found = m_loaded.find(file); found != m_loaded.end()) return found->second.fault;
    return m_fallback ? m_fallback->FaultOfFile(file) : std::string();
}

void AssetStore::UnloadUnused() {
    const auto isUnused = [now = Time::UnscaledNow()](const auto& loaded) {
        return loaded.second.asset.use_count() <= 1 && now - loaded.second.lastAsked > kKeepSeconds;
    };
    // A freed template lets go of its pictures, and they of their pages.
    while (std::erase_if(m_loaded, isUnused) > 0) {
    }
}

AssetStore& Resources() { return RunLocal<ResourceFolder>(); }

}  // namespace engine
