#pragma once

#include <mutex>
#include <optional>

#include "sdk/native/cmap.h"
#include "sdk/native/kiv_ads.h"

namespace proDrav {

/// An advert's information: the library's own map while the advert shows, and a copy once it has closed. The
/// request and the game share it, and the game may read it while the library's thread reports.
class AdInfoImpl final : public KivAds::AdInfo {
public:
    explicit AdInfoImpl(kivsdk::Map map) { pointAt(map); }

    int getAdType() const override;
    int getEcpm() const override;
    bool hasReward() const override;
    NullableText getValue(const std::string& key) const override;
    TextMap getAllValue() const override;
    bool containsKey(const std::string& key) const;

    /// Follows a later report to its map.
    void pointAt(kivsdk::Map map);
    /// Takes the copy and lets go of the library's map.
    void destroy();

private:
    int getInt(const std::string& key, int fallback) const;

    mutable std::mutex m_mutex;
    /// Mutable because reading a whole map goes through the handle's buffer.
    mutable std::optional<CMap> adInfoCmap;
    bool isDestroyed = false;
    TextMap cacheAdInfoMap;
};

}  // namespace proDrav
