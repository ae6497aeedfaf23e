#pragma once

#include "sdk/native/kivsdk_abi.h"
#include "sdk/native/native_text.h"

namespace proDrav {

/// A handle to a map from text to text inside the native library, for one thread at a time. After `destroy` it
/// reads as nothing and ignores writes. A text that is longer than its buffer comes back cut.
class CMap {
public:
    static constexpr int kTextSize = 64;

    /// Wraps an existing map, and frees it only when `isOwned`.
    CMap(kivsdk::Map handle, bool isOwned) : m_cmapPtr(handle), canDestroy(isOwned) {}
    CMap();
    explicit CMap(const RequestParams& requestParams);
    ~CMap();
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    kivsdk::Map cmapPtr() const { return m_cmapPtr; }

    void setValue(NativeText key, NativeText value);
    bool containsKey(NativeText key) const;
    NullableText getValue(NativeText key, int valueSize = kTextSize) const;
    int getSize() const;

    /// A copy of the whole map, which the next call overwrites; null after `destroy`.
    const TextMap* toDictionary(int keySize = kTextSize, int valueSize = kTextSize);

    void destroy();

private:
    kivsdk::Map m_cmapPtr;
    bool canDestroy;
    bool isDestoryed = false;
    TextMap map;
};

}  // namespace proDrav
