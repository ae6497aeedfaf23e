/*
 * Answers questions about an advert from the library's map until `destroy`, and from a private
 * copy afterwards. While `isDestroyed` is false `adInfoCmap` holds a map, because the constructor
 * fills it. Map and flag change together under the mutex, so a reader meets one state or the
 * other.
 */
#include "sdk/native/ad_info_impl.h"

#include "engine/core/text.h"

namespace proDrav {
namespace {

constexpr int kUnknownAdType = 0;
constexpr int kUnknownEcpm = -2;

}  // namespace

int AdInfoImpl::getAdType() const { return getInt("adType", kUnknownAdType); }
int AdInfoImpl::getEcpm() const { return getInt("ecpm", kUnknownEcpm); }
// Presence of the key is enough; its value is not read.
bool AdInfoImpl::hasReward() const { return containsKey("watchFinish"); }

// Must not take the lock itself: `getValue` does, and the mutex is not recursive.
int AdInfoImpl::getInt(const std::string& key, int fallback) const {
    return engine::ParseInt(getValue(key).value_or("")).value_or(fallback);
}

NullableText AdInfoImpl::getValue(const std::string& key) const {
    const std::scoped_lock lock(m_mutex);
    if (!isDestroyed) return adInfoCmap->getValue(key);
    const std::string* value = cacheAdInfoMap.Find(key);
    return value ? NullableText(*value) : std::nullopt;
}

TextMap AdInfoImpl::getAllValue() const {
    const std::scoped_lock lock(m_mutex);
    return isDestroyed ? cacheAdInfoMap : *adInfoCmap->toDictionary();
}

bool AdInfoImpl::containsKey(const std::string& key) const {
    const std::scoped_lock lock(m_mutex);
    return isDestroyed ? cacheAdInfoMap.Find(key) != nullptr : adInfoCmap->containsKey(key);
}

void AdInfoImpl::pointAt(kivsdk::Map map) {
    const std::scoped_lock lock(m_mutex);
    if (!isDestroyed) adInfoCmap.emplace(map, false);
}

void AdInfoImpl::destroy() {
    const std::scoped_lock lock(m_mutex);
    if (std::exchange(isDestroyed, true)) return;
    // The copy has to come before the reset, which drops the handle that it reads.
    cacheAdInfoMap = *adInfoCmap->toDictionary();
    adInfoCmap.reset();
}

}  // namespace proDrav
