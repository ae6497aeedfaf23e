#include "engine/assets/json_document.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr int kMaxNesting = 256;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kMaxNesting; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') isInString = !isInString;
        if (isInString) continue;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
    }
    return depth > kMaxNesting;
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw std::runtime_error("JSON is nested too deeply");
    m_json = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
}

std::string QuoteJson(std::string_view text) {
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
