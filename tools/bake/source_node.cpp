/*
 * Wraps YAML values so that a read gives a checked value or throws a ContentError with file and
 * line. Parse() makes the root, and operator[], Items() and Fields() pass the file name on to the
 * nodes below. The typed readers test through Expect(), which ends in Fail(). A missing value is
 * an ordinary node that tests false: Or(), Items() and Fields() accept it, Text() and Number() do
 * not.
 */
#include "bake/source_node.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/workshop.h"

namespace bake {

// yaml-cpp counts lines from 0, hence the 1. An undefined node has no place in the text and gets
// 0.
SourceNode::SourceNode(const YAML::Node& node, std::string file)
    : m_node(node), m_file(std::move(file)), m_line(node.IsDefined() ? node.Mark().line + 1 : 0) {}

SourceNode SourceNode::Parse(const std::string& text, const std::string& file) {
    try {
        return {YAML::Load(text), file};
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

SourceNode SourceNode::Load(const std::string& file) { return Parse(ReadSource(file), file); }

SourceNode SourceNode::operator[](const std::string& key) const {
    Expect(IsMap(), "fields");
    SourceNode field(m_node[key], m_file);
    field.m_key = key;
    // A missing or null field takes the line of its map, so that a complaint about it still points
    // somewhere useful.
    if (!field) field.m_line = m_line;
    return field;
}

std::vector<SourceNode> SourceNode::Items() const {
    std::vector<SourceNode> items;
    if (!*this) return items;
    Expect(IsList(), "a list");
    for (const YAML::Node& item : m_node) items.emplace_back(item, m_file);
    return items;
}

std::vector<std::pair<SourceNode, SourceNode>> SourceNode::Fields() const {
    std::vector<std::pair<SourceNode, SourceNode>> fields;
    if (!*this) return fields;
    Expect(IsMap(), "fields");
    std::set<std::string> keys;
    for (const auto& field : m_node) {
        const SourceNode key(field.first, m_file);
        if (!keys.insert(key.Text()).second) key.Fail("'" + key.Text() + "' is given twice");
        fields.emplace_back(key, SourceNode(field.second, m_file));
    }
    return fields;
}

void SourceNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Since this goes through Fields(), it also refuses a key given twice, and lets a missing
    // value pass.
    for (const auto& [key, value] : Fields()) {
        if (std::ranges::find(keys, key.Text()) == keys.end()) key.Fail("unknown field '" + key.Text() + "'");
    }
}

std::string SourceNode::Text() const {
    Expect(*this && m_node.IsScalar(), "a name");
    return m_node.Scalar();
}

float SourceNode::Number() const {
    float number = 0;
    // YAML can write infinity and NaN as numbers, so decoding alone is not enough.
    Expect(*this && YAML::convert<float>::decode(m_node, number) && std::isfinite(number), "a number");
    return number;
}

float SourceNode::Positive() const {
    Expect(Number() > 0, "a number above 0");
    return Number();
}

glm::vec2 SourceNode::Pair() const {
    if (!IsList()) return glm::vec2(Number());
    const std::vector<SourceNode> items = Items();
    Expect(items.size() == 2, "two numbers");
    return {items[0].Number(), items[1].Number()};
}

glm::vec3 SourceNode::Triple() const {
    if (!IsList()) return glm::vec3(Number());
    const std::vector<SourceNode> items = Items();
    Expect(items.size() == 3, "three numbers");
    return {items[0].Number(), items[1].Number(), items[2].Number()};
}

bool SourceNode::Or(bool fallback) const {
    // A missing value stops before the decoding, which leaves the fallback as it was; otherwise
    // the decoded value overwrites it.
    Expect(!*this || YAML::convert<bool>::decode(m_node, fallback), "true or false");
    return fallback;
}

void SourceNode::Fail(const std::string& reason) const { throw ContentError(m_file, m_line, reason); }

void SourceNode::Expect(bool holds, const std::string& what) const {
    // Gives "expected a number for 'radius'" for a field; list items have no key, so for them the
    // text ends after "number".
    if (!holds) Fail("expected " + what + (m_key.empty() ? "" : " for '" + m_key + "'"));
}

}  // namespace bake
