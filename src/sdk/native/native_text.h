#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"

namespace proDrav {

/// A text argument on its way to the native library, which tells null from empty. It owns nothing.
class NativeText {
public:
    NativeText(const char* text) : m_text(text) {}
    NativeText(const std::string& text) : m_text(text.c_str()) {}

    operator const char*() const { return m_text; }

private:
    const char* m_text;
};

using NullableText = std::optional<std::string>;
using TextMap = engine::OrderedMap<std::string, std::string>;

/// Parameters that travel as their text form. The empty alternative is null, and is left out.
using RequestValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string>;
using RequestParams = engine::OrderedMap<std::string, RequestValue>;

}  // namespace proDrav
