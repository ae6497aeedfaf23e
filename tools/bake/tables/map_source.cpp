#include "bake/tables/map_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace bake::tables {
namespace {

/// Each theme has two looks of every kind of cell, in this order.
constexpr std::array<std::string_view, 4> kThemeLines{"theme meadow", "theme beach", "theme candy", "theme ruins"};
constexpr int kLooksPerTheme = 2;

struct Glyph {
    char character;
    CellKind kind;
    int firstType;  ///< Its cell type in the first theme.
};

constexpr auto kGlyphs = std::to_array<Glyph>({
    {'.', CellKind::Floor, 0},
    {'#', CellKind::Block, 1},
    {'@', CellKind::Block, 2},
    {'x', CellKind::Box, 9},
    {'o', CellKind::Box, 10},
    {'*', CellKind::Bush, 17},
    {'%', CellKind::Bush, 18},
    {'S', CellKind::Start, 25},
    {'n', CellKind::Shelter, 26},
    {'m', CellKind::Shelter, 27},
});

int ParseTheme(const SourceText::Line& line) {
    const auto* theme = std::ranges::find(kThemeLines, line.text);
    line.at.Require(theme != kThemeLines.end(), fmt::format("expected one of: {}", fmt::join(kThemeLines, ", ")));
    return static_cast<int>(theme - kThemeLines.begin());
}

std::vector<MapCell> ParseRow(const SourceText::Line& line, int z, int theme) {
    std::vector<MapCell> cells;
    for (const char character : line.text) {
        if (character == ' ') continue;
        const auto* glyph = std::ranges::find(kGlyphs, character, &Glyph::character);
        if (glyph == kGlyphs.end()) line.at.Fail(fmt::format("cell {} is no known character", cells.size() + 1));
        const bool themed = glyph->kind != CellKind::Floor && glyph->kind != CellKind::Start;
        const int type = glyph->firstType + (themed ? theme * kLooksPerTheme : 0);
        cells.push_back({static_cast<int>(cells.size()), z, glyph->kind, type});
    }
    return cells;
}

}  // namespace

MapSource::MapSource(const SourceText& source) {
    const auto lines = source.Lines("//");
    SourceLine{source.file}.Require(lines.size() > 1, "a map needs a theme line and a grid");
    const int theme = ParseTheme(lines.front());
    for (size_t index = lines.size() - 1; index > 0; --index) {
        const auto row = ParseRow(lines[index], Height(), theme);
        if (m_cells.empty()) m_width = static_cast<int>(row.size());
        lines[index].at.Require(std::ssize(row) == m_width, "this row and the bottom row differ in width");
        m_cells.insert(m_cells.end(), row.begin(), row.end());
        m_rowLines.push_back(lines[index].at);
    }
}

const MapCell* MapSource::At(int x, int z) const {
    const bool inside = x >= 0 && x < Width() && z >= 0 && z < Height();
    const int index = z * m_width + x;
    return inside ? &m_cells[static_cast<size_t>(index)] : nullptr;
}

const SourceLine& MapSource::LineOf(const MapCell& cell) const { return m_rowLines[static_cast<size_t>(cell.z)]; }

std::string MapSource::ToMapString() const {
    std::vector<int> types;
    for (const auto& cell : m_cells) types.push_back(cell.type);
    return fmt::format("{}&{},{}", fmt::join(types, ","), Width(), Height());
}

}  // namespace bake::tables
