/*
 * Checks the shape of a JSON node before converting it, so that a mismatch ends in Fail and its
 * ValueError. A value holds only a pointer to its node; lists and maps hand out further values
 * that point into the same tree, which must outlive them. Vectors and colours build on the simpler
 * readers, so a bad component is blamed on its own node.
 */
#include "engine/assets/value.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <int Size>
glm::vec<Size, float> ReadVector(const Value& value) {
    if (value.IsNumber()) return glm::vec<Size, float>(value.AsFloat());
    const std::vector<Value> items = value.Items();
    if (items.size() != Size) value.Fail(fmt::format("expected {} numbers", Size));
    glm::vec<Size, float> vector;
    for (int i = 0; i < Size; ++i) vector[i] = items[i].AsFloat();
    return vector;
}

std::optional<Color> ParseHexColor(std::string text) {
    // "#ffe45c" becomes "#ffe45cff", which is opaque.
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint32_t rgba = 0;
    // from_chars stops at the first character that is no hex digit, so ending early means a bad
    // one.
    if (std::from_chars(&text[1], &text[9], rgba, 16).ptr != &text[9]) return std::nullopt;
    // Red of ffe45cff is the top byte, 255 / 255 = 1; green is e4, 228 / 255 = 0.89.
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool Value::IsNull() const { return m_json->is_null(); }
bool Value::IsNumber() const { return m_json->is_number(); }
bool Value::IsText() const { return m_json->is_string(); }
bool Value::IsList() const { return m_json->is_array(); }
bool Value::IsMap() const { return m_json->is_object(); }

bool Value::AsBool() const {
    if (!m_json->is_boolean()) Fail("expected true or false");
    return m_json->get<bool>();
}

int Value::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // Compared as a double, which holds both limits exactly and does not wrap for a large unsigned
    // number. 3.0 is refused too, being stored as a floating-point number.
    if (!m_json->is_number_integer() || m_json->get<double>() < Limits::min() ||
        m_json->get<double>() > Limits::max()) {
        Fail("expected a whole number");
    }
    return m_json->get<int>();
}

float Value::AsFloat() const {
    if (!IsNumber() || std::abs(m_json->get<double>()) > std::numeric_limits<float>::max()) Fail("expected a number");
    return m_json->get<float>();
}

std::string Value::AsText() const {
    if (IsNumber()) return m_json->dump();
    if (!IsText()) Fail("expected a text");
    return m_json->get<std::string>();
}

Vec2 Value::AsVec2() const { return ReadVector<2>(*this); }
Vec3 Value::AsVec3() const { return ReadVector<3>(*this); }
Vec4 Value::AsVec4() const { return ReadVector<4>(*this); }

Color Value::AsColor() const {
    if (IsList()) {
        // Three numbers get alpha 1, and any other count but four fails in AsVec4. The numbers are
        // taken as they stand, not divided by 255.
        const Vec4 rgba = m_json->size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
        return {rgba.r, rgba.g, rgba.b, rgba.a};
    }
    const std::optional<Color> color = IsText() ? ParseHexColor(AsText()) : std::nullopt;
    if (!color) Fail("expected a colour such as '#ffe45c', in quotes");
    return *color;
}

std::vector<Value> Value::Items() const {
    if (!IsList()) Fail("expected a list");
    return {m_json->begin(), m_json->end()};
}

std::vector<std::pair<std::string_view, Value>> Value::Members() const {
    if (!IsMap()) Fail("expected a map");
    std::vector<std::pair<std::string_view, Value>> members;
    for (auto it = m_json->begin(); it != m_json->end(); ++it) members.emplace_back(it.key(), Value(*it));
    return members;
}

std::optional<Value> Value::Find(std::string_view key) const {
    if (!IsMap()) Fail("expected a map");
    // A member that is present but null is found, and comes back as a value for which IsNull
    // holds.
    const auto found = m_json->find(key);
    return found == m_json->end() ? std::nullopt : std::optional(Value(*found));
}

Value Value::operator[](std::string_view key) const {
    const std::optional<Value> member = Find(key);
    if (!member) Fail(fmt::format("'{}' is missing", key));
    return *member;
}

void Value::Fail(const std::string& reason) const { throw ValueError(*m_json, reason); }

}  // namespace engine
