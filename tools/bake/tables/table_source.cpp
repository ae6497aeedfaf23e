/*
 * Splits CSV lines into cells and compares the header with the expected columns; a quoted cell has
 * to end on its own line.
 */
#include "bake/tables/table_source.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake::tables {

std::vector<std::string> SplitCsv(const SourceText::Line& line) {
    // Starting with one cell means that n commas outside quotes give n + 1 cells, empty ones
    // included.
    std::vector<std::string> cells(1);
    bool quoted = false;
    char previous = '\0';
    for (const char character : line.text) {
        if (character == '"') {
            // In "a ""b""" the first quote of a pair closes the cell's quoting and the second
            // reopens it, adding one quote, so the cell reads a "b".
            if (!quoted && previous == '"') cells.back() += '"';
            quoted = !quoted;
        } else if (character == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += character;
        }
        previous = character;
    }
    line.at.Require(!quoted, "a quote is not closed");
    return cells;
}

void CheckHeader(const SourceText::Line& header, const std::vector<std::string_view>& columns) {
    header.at.Require(std::ranges::equal(SplitCsv(header), columns),
                      fmt::format("the columns must be {}", fmt::join(columns, ",")));
}

}  // namespace bake::tables
