#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/native/kivsdk_abi.h"

namespace kivsdk {

/// The library's string maps, for any thread. A handle is never used twice, and one that is stale reads as empty.
class MapStore {
public:
    using Entries = std::map<std::string, std::string>;

    Map Create(Entries entries = {});
    void Free(Map map);
    int Count() const;

    void Set(Map map, Text key, Text value);
    std::optional<std::string> Get(Map map, Text key) const;
    Entries Read(Map map) const;

private:
    mutable std::mutex m_mutex;
    std::map<Map, Entries> m_maps;
    std::intptr_t m_lastHandle = 0;
};

}  // namespace kivsdk
