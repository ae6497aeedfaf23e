#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Splitting and parsing of packed texts.
namespace engine {

/// Every piece between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The whole text as a decimal number, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
