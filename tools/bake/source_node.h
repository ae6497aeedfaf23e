#pragma once

#include <yaml-cpp/yaml.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A value in a YAML source. It knows its file, so that whatever reads it can fail with file, line and reason.
/// Templates, which are rewritten rather than read, have `SourceTree`.
class SourceNode {
public:
    SourceNode(const YAML::Node& node, std::string file);
    static SourceNode Parse(const std::string& text, const std::string& file);
    static SourceNode Load(const std::string& file);

    explicit operator bool() const { return m_node.IsDefined() && !m_node.IsNull(); }
    bool IsList() const { return *this && m_node.IsSequence(); }
    bool IsMap() const { return *this && m_node.IsMap(); }

    /// A field that may be missing; reading a missing one fails.
    SourceNode operator[](const std::string& key) const;
    /// Nothing for a missing value.
    std::vector<SourceNode> Items() const;
    /// Keys and values in written order; nothing for a missing value.
    std::vector<std::pair<SourceNode, SourceNode>> Fields() const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string Text() const;
    float Number() const;
    float Positive() const;
    /// One number stands for all components.
    glm::vec2 Pair() const;
    glm::vec3 Triple() const;

    bool Or(bool fallback) const;
    float Or(float fallback) const { return *this ? Number() : fallback; }
    glm::vec2 Or(glm::vec2 fallback) const { return *this ? Pair() : fallback; }
    glm::vec3 Or(glm::vec3 fallback) const { return *this ? Triple() : fallback; }

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    void Expect(bool holds, const std::string& what) const;

    YAML::Node m_node;
    std::string m_file;
    std::string m_key;
    int m_line;
};

}  // namespace bake
