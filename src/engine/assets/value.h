#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A value of the wrong shape. The bake turns `Culprit` back into a file and a line.
class ValueError : public std::runtime_error {
public:
    ValueError(const nlohmann::ordered_json& culprit, const std::string& reason)
        : std::runtime_error(reason), m_culprit(&culprit) {}

    const nlohmann::ordered_json* Culprit() const { return m_culprit; }

private:
    const nlohmann::ordered_json* m_culprit;
};

/// A strict, read-only view of one node of an asset's JSON. Asking for the wrong shape throws `ValueError`.
class Value {
public:
    explicit Value(const nlohmann::ordered_json& json) : m_json(&json) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// A number counts as its digits.
    std::string AsText() const;
    /// A vector is a list of numbers, or one number for all its components.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    /// "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
    Color AsColor() const;

    std::vector<Value> Items() const;
    std::vector<std::pair<std::string_view, Value>> Members() const;
    std::optional<Value> Find(std::string_view key) const;
    Value operator[](std::string_view key) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    const nlohmann::ordered_json* m_json;
};

}  // namespace engine
