#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// A place in a table or map source. Everything read from there is parsed strictly and blamed on it.
namespace bake::tables {

struct SourceLine {
    [[noreturn]] void Fail(std::string_view reason) const;
    void Require(bool condition, std::string_view reason) const;

    int Int(std::string_view text) const;
    /// Splits into exactly `count` parts.
    std::vector<std::string> Parts(std::string_view text, char separator, std::size_t count) const;
    /// Splits into exactly `count` integers.
    std::vector<int> Ints(std::string_view text, char separator, std::size_t count) const;

    std::string file;
    int line = 1;
};

/// A source file's text and the name that errors call it by.
struct SourceText {
    struct Line {
        SourceLine at;
        std::string text;
    };

    /// The lines that are neither blank nor start with `comment`.
    std::vector<Line> Lines(std::string_view comment) const;

    std::string file;
    std::string text;
};

}  // namespace bake::tables
