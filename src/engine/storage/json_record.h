#pragma once

#include <concepts>
#include <type_traits>

#include "engine/assets/json_document.h"

/// Maps records to and from JSON by member name. A record declares its members once, in the order they are written:
///
///     void Members(auto member) { member("code", code); member("data", data); }
///
/// A member is a bool, an int, an enumeration (as its number), a text, a record, or a `std::optional` or
/// `std::vector` of those.
namespace engine {

namespace detail {

template <class T>
concept JsonOptional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonList = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
void ReadJson(T& target, const Value& value) {
    if constexpr (std::same_as<T, bool>) {
        target = value.AsBool();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        target = static_cast<T>(value.AsInt());
    } else if constexpr (std::same_as<T, std::string>) {
        if (!value.IsText()) value.Fail("expected a text");
        target = value.AsText();
    } else if constexpr (JsonOptional<T>) {
        ReadJson(target.emplace(typename T::value_type()), value);
    } else if constexpr (JsonList<T>) {
        target.clear();
        for (const Value& item : value.Items()) ReadJson(target.emplace_back(), item);
    } else {
        target.Members([&value]<class Member>(std::string_view name, Member& member) {
            const std::optional<Value> found = value.Find(name);
            if (found && !(std::is_class_v<Member> && found->IsNull())) ReadJson(member, *found);
        });
    }
}

template <class T>
std::string WriteJson(T& source) {
    if constexpr (std::same_as<T, bool>) {
        return source ? "true" : "false";
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        return std::to_string(static_cast<int>(source));
    } else if constexpr (std::same_as<T, std::string>) {
        return QuoteJson(source);
    } else if constexpr (JsonOptional<T>) {
        return source ? WriteJson(*source) : "null";
    } else {
        std::string parts;
        const auto add = [&parts](const std::string& part) { parts.append(parts.empty() ? "" : ",").append(part); };
        if constexpr (JsonList<T>) {
            for (auto& item : source) add(WriteJson(item));
            return "[" + parts + "]";
        } else {
            source.Members(
                [&](std::string_view name, auto& member) { add(QuoteJson(name) + ":" + WriteJson(member)); });
            return "{" + parts + "}";
        }
    }
}

}  // namespace detail

/// Nothing when the text is no JSON or a member has the wrong type. Unknown members are passed over; one that is
/// missing keeps its default, and so does a text, list or record that is null.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        T record{};
        detail::ReadJson(record, JsonDocument(text).Root());
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Compact, on one line.
template <class T>
std::string ToJson(T&& record) {
    return detail::WriteJson(record);
}

}  // namespace engine
