/*
 * Reads and writes a text map that lives in the native library, through a handle that is held
 * until `destroy`. Reads and writes check the destroyed flag before they use the handle, which is
 * gone after that. Texts come back through buffers of a fixed size, and `toDictionary` fills two
 * rows of such slots in one native call before it builds its own map.
 */
#include "sdk/native/cmap.h"

#include <fmt/core.h>

#include "sdk/native/binding.h"

namespace proDrav {
namespace {

struct TextForm {
    NullableText operator()(std::monostate /*null*/) const { return std::nullopt; }
    NullableText operator()(const auto& value) const { return fmt::format("{}", value); }
};

/// A buffer that holds a row of texts, each in a slot of the same size.
class Slots {
public:
    // `m_size` must stay declared before `m_bytes`, whose length is computed from it. With a size
    // of 64, slot 2 starts at byte 128.
    Slots(std::size_t count, int size) : m_size(static_cast<std::size_t>(size)), m_bytes(count * m_size, '\0') {}

    char* Data() { return m_bytes.data(); }
    std::string Text(std::size_t slot) const { return TextIn(std::string_view(m_bytes).substr(slot * m_size, m_size)); }

private:
    std::size_t m_size;
    std::string m_bytes;
};

}  // namespace

CMap::CMap() : CMap(KIVSDK(kivsdk_cmap_init_str_str)(), true) {}

CMap::CMap(const RequestParams& requestParams) : CMap() {
    for (const auto& [key, value] : requestParams) {
        // A null value is skipped, so its key stays absent. If this throws, the delegated
        // constructor has already finished, so the destructor still runs.
        if (const NullableText text = std::visit(TextForm(), value)) setValue(key, *text);
    }
}

CMap::~CMap() {
    engine::Guard([this] { destroy(); });
}

void CMap::setValue(NativeText key, NativeText value) {
    if (!isDestoryed) KIVSDK(kivsdk_cmap_setValue_str_str)(m_cmapPtr, key, value);
}

bool CMap::containsKey(NativeText key) const {
    return !isDestoryed && KIVSDK(kivsdk_cmap_containsKey)(m_cmapPtr, key) != 0;
}

NullableText CMap::getValue(NativeText key, int valueSize) const {
    if (isDestoryed) return std::nullopt;
    return ReadOutText(valueSize, [&](char* buffer) {
        KIVSDK(kivsdk_cmap_getValue)(m_cmapPtr, key, buffer, valueSize);
    });
}

int CMap::getSize() const { return isDestoryed ? 0 : KIVSDK(kivsdk_cmap_getSize)(m_cmapPtr); }

const TextMap* CMap::toDictionary(int keySize, int valueSize) {
    if (isDestoryed) return nullptr;
    map.clear();
    const int size = getSize();
    if (size <= 0) return &map;

    const auto count = static_cast<std::size_t>(size);
    Slots keys(count, keySize);
    Slots values(count, valueSize);
    KIVSDK(kivsdk_cmap_getAllKeyValue)(m_cmapPtr, keys.Data(), values.Data(), keySize, valueSize);
    // Keys that were cut to the same text share one entry, and the later slot wins.
    for (std::size_t i = 0; i < count; ++i) map[keys.Text(i)] = values.Text(i);
    return &map;
}

void CMap::destroy() {
    // Set before the cleanup, so a second call, such as the destructor's, does nothing.
    if (std::exchange(isDestoryed, true)) return;
    const kivsdk::Map handle = std::exchange(m_cmapPtr, kivsdk::Map::None);
    if (canDestroy) KIVSDK(kivsdk_cmap_cleanup)(handle);
}

}  // namespace proDrav
