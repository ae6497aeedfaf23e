#include "engine/assets/json_document.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxNesting = 256;
// A map keeps its order, so it is searched from the start for every member that is added.
constexpr int kMaxMembers = 256;

void CheckShape(std::string_view text) {
    std::vector<int> memberCounts;  // One for each list or map that is open.
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') isInString = !isInString;
        if (isInString) continue;

        if (c == '[' || c == '{') memberCounts.push_back(0);
        if (memberCounts.empty()) continue;
        if (memberCounts.size() > kMaxNesting) throw std::runtime_error("JSON is nested too deeply");
        if (c == ':' && ++memberCounts.back() > kMaxMembers) throw std::runtime_error("JSON map is too large");
        if (c == ']' || c == '}') memberCounts.pop_back();
    }
}

}  // namespace

JsonDocument::JsonDocument(std::string_view text) {
    CheckShape(text);
    m_json = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(text));
}

std::string QuoteJson(std::string_view text) {
    return nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
