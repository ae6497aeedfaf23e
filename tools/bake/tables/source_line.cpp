/*
 * Parses the pieces of a source strictly and turns each failure into a ContentError that carries
 * the file and line. Parts and Int do the checking, and Ints combines them, so a wrong number of
 * parts is reported before a bad integer.
 */
#include "bake/tables/source_line.h"

#include <fmt/core.h>

#include "bake/content_error.h"
#include "engine/core/text.h"

namespace bake::tables {

void SourceLine::Fail(std::string_view reason) const { throw ContentError(file, line, std::string(reason)); }

// The reason is built by the caller before the condition is looked at, so it must be valid to
// build even when the check passes.
void SourceLine::Require(bool condition, std::string_view reason) const {
    if (!condition) Fail(reason);
}

int SourceLine::Int(std::string_view text) const {
    const auto value = engine::ParseInt(text);
    if (!value) Fail(fmt::format("\"{}\" is not an integer", text));
    return *value;
}

std::vector<std::string> SourceLine::Parts(std::string_view text, char separator, std::size_t count) const {
    auto parts = engine::Split(text, separator);
    if (parts.size() != count) Fail(fmt::format("\"{}\" needs {} parts joined by '{}'", text, count, separator));
    return parts;
}

std::vector<int> SourceLine::Ints(std::string_view text, char separator, std::size_t count) const {
    std::vector<int> values;
    for (const auto& part : Parts(text, separator, count)) values.push_back(Int(part));
    return values;
}

std::vector<SourceText::Line> SourceText::Lines(std::string_view comment) const {
    std::vector<Line> lines;
    int number = 0;
    for (const auto& raw : engine::Split(text, '\n')) {
        // Counted before blank and comment lines are dropped, so that reported numbers match the
        // source file.
        ++number;
        const auto line = engine::Trim(raw);
        if (!line.empty() && !line.starts_with(comment)) lines.push_back({{file, number}, std::string(line)});
    }
    return lines;
}

}  // namespace bake::tables
