#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

/// Declares an enumeration together with its names, which resource paths, stored keys and templates use:
///
///     NAMED_ENUM(MoneyType, None = -1, Free, Diamond, Gold);
///
/// Use it at namespace scope. An explicit value must be a decimal integer.
#define NAMED_ENUM(Type, ...)                                                 \
    enum class Type { __VA_ARGS__ };                                          \
    constexpr std::string_view EnumDeclaration(Type) { return #__VA_ARGS__; } \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

namespace detail {

std::string_view FindEnumName(std::string_view declaration, int value);
std::optional<int> FindEnumValue(std::string_view declaration, std::string_view name);

}  // namespace detail

/// The declared name; empty for a value that has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return detail::FindEnumName(EnumDeclaration(value), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::FindEnumValue(EnumDeclaration(E{}), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine
