#pragma once

#include <memory>

#include "engine/assets/value.h"

namespace engine {

/// A parsed JSON text, which may come from outside the game. It owns what its `Value`s look at.
class JsonDocument {
public:
    /// Throws when the text is no JSON, or is so deep or so wide that working on it could overflow the stack or stall
    /// the game.
    explicit JsonDocument(std::string_view text);

    Value Root() const { return Value(*m_json); }

private:
    std::shared_ptr<const nlohmann::ordered_json> m_json;
};

/// The text as a JSON string. What is not UTF-8 becomes the replacement character.
std::string QuoteJson(std::string_view text);

}  // namespace engine
