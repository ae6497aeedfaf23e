#pragma once

#include <string_view>

#include "engine/core/enum_names.h"

namespace proDrav {

/// The base of the eight progression systems. DataManager owns them for the run, each under its `kName`.
class BaseSystem {
public:
    BaseSystem() = default;
    BaseSystem(const BaseSystem&) = delete;
    BaseSystem& operator=(const BaseSystem&) = delete;
    virtual ~BaseSystem() = default;

protected:
    /// The declared name of a value, as used in stored keys and file names; empty when it has none.
    template <class Enum>
    static std::string_view EnumToStr(Enum value) {
        return engine::EnumName(value);
    }
};

}  // namespace proDrav
