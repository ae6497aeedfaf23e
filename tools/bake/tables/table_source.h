#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/tables/source_line.h"
#include "data/tables/tables.h"

/// A table as its CSV source gives it: the game's own records, each with the line that it came from.
namespace bake::tables {

template <class Record>
struct Row : Record {
    SourceLine at;
};

template <class Record>
struct Sheet {
    const Row<Record>* Find(int id) const {
        for (const auto& row : rows) {
            if (row.ID == id) return &row;
        }
        return nullptr;
    }

    SourceLine at;  ///< The header line, blamed for what is wrong with the table as a whole.
    std::vector<Row<Record>> rows;
};

/// The cells of one line. A cell with a comma stands in double quotes, in which "" is a quote.
std::vector<std::string> SplitCsv(const SourceText::Line& line);

/// Fails unless the header line names exactly these columns, in this order.
void CheckHeader(const SourceText::Line& header, const std::vector<std::string_view>& columns);

template <class Record>
Sheet<Record> ParseSheet(const SourceText& source) {
    constexpr auto kFields = Record::Fields();
    const auto lines = source.Lines("#");
    SourceLine{source.file}.Require(lines.size() > 1, "a table needs a header line and at least one row");

    std::vector<std::string_view> columns;
    for (const auto& field : kFields) columns.push_back(field.name);
    CheckHeader(lines.front(), columns);

    Sheet<Record> sheet{lines.front().at, {}};
    for (std::size_t index = 1; index < lines.size(); ++index) {
        Row<Record> row{{}, lines[index].at};
        const auto cells = SplitCsv(lines[index]);
        row.at.Require(cells.size() == kFields.size(), "the row and the header differ in their number of cells");
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (const auto& field = kFields[column]; field.number) {
                row.*field.number = row.at.Int(cells[column]);
            } else {
                row.*field.text = cells[column];
            }
        }
        for (const auto& earlier : sheet.rows) row.at.Require(earlier.ID != row.ID, "an earlier row has this ID");
        sheet.rows.push_back(row);
    }
    return sheet;
}

}  // namespace bake::tables
