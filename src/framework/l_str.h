#pragma once

#include <string>
#include <string_view>

namespace proDrav {

/// Builds a text in one buffer that keeps its capacity. `ToolsManager` owns the shared one, so take the text with
/// `ToStr` before calling anything else that might use it.
class LStr {
public:
    void Init() { m_sb.clear(); }

    LStr& Ap(std::string_view text) {
        m_sb += text;
        return *this;
    }
    LStr& Ap(const char* text) { return text ? Ap(std::string_view(text)) : *this; }
    LStr& Ap(int number) { return Ap(std::to_string(number)); }
    LStr& Ap(char letter) { return Ap(std::string_view(&letter, 1)); }

    /// Everything appended since the last call.
    std::string ToStr() {
        std::string text = m_sb;
        m_sb.clear();
        return text;
    }

    std::string& GetSb() { return m_sb; }

private:
    std::string m_sb;
};

}  // namespace proDrav
