/*
 * Reads a drawn map into cells and writes them out as the game's map string. The first line picks
 * the theme and the others are the grid, parsed from the last line upwards so that cells are
 * stored from the bottom row on. At() depends on this order and on all rows being equally wide.
 * The source line of each row is kept, so that later checks can point at it.
 */
#include "bake/tables/map_source.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "battle/map/map_layout.h"

namespace bake::tables {
namespace {

using proDrav::kLooksPerTheme;
using proDrav::MapNodeType;

/// In the order of their cell types.
constexpr std::array<std::string_view, 4> kThemeLines{"theme meadow", "theme beach", "theme candy", "theme ruins"};

struct Glyph {
    char character;
    MapNodeType firstType;  ///< Its cell type in the first theme.
};

constexpr auto kGlyphs = std::to_array<Glyph>({
    {'.', MapNodeType::Not},
    {'#', MapNodeType::Solid1},
    {'@', MapNodeType::Solid2},
    {'x', MapNodeType::Hollow1},
    {'o', MapNodeType::Hollow2},
    {'*', MapNodeType::Hide1},
    {'%', MapNodeType::Hide2},
    {'S', MapNodeType::Start},
    {'n', MapNodeType::HideSoild1},
    {'m', MapNodeType::HideSoild2},
});

int ParseTheme(const SourceText::Line& line) {
    const auto* theme = std::ranges::find(kThemeLines, line.text);
    line.at.Require(theme != kThemeLines.end(), fmt::format("expected one of: {}", fmt::join(kThemeLines, ", ")));
    // The position in the list is the theme's number, from 0 for meadow to 3 for ruins; ParseRow()
    // multiplies by it.
    return static_cast<int>(theme - kThemeLines.begin());
}

std::vector<MapCell> ParseRow(const SourceText::Line& line, int z, int theme) {
    std::vector<MapCell> cells;
    for (const char character : line.text) {
        if (character == ' ') continue;
        const auto* glyph = std::ranges::find(kGlyphs, character, &Glyph::character);
        // Spaces are skipped and not counted, so the number is that of the cell and not of the
        // column in the text.
        if (glyph == kGlyphs.end()) line.at.Fail(fmt::format("cell {} is no known character", cells.size() + 1));
        const bool themed = glyph->firstType != MapNodeType::Not && glyph->firstType != MapNodeType::Start;
        // In the candy theme, number 2, '#' becomes Solid1 plus twice kLooksPerTheme. This needs
        // the types of a kind to lie kLooksPerTheme apart from theme to theme. Empty and start
        // cells are the same in all themes.
        const int type = static_cast<int>(glyph->firstType) + (themed ? theme * kLooksPerTheme : 0);
        cells.push_back({static_cast<int>(cells.size()), z, static_cast<MapNodeType>(type)});
    }
    return cells;
}

}  // namespace

MapSource::MapSource(const SourceText& source) {
    const auto lines = source.Lines("//");
    SourceLine{source.file}.Require(lines.size() > 1, "a map needs a theme line and a grid");
    const int theme = ParseTheme(lines.front());
    // Stops before index 0, which is the theme line.
    for (std::size_t index = lines.size() - 1; index > 0; --index) {
        // Height() is the number of rows stored so far and thus this row's z, which is why
        // m_rowLines grows only at the end of the loop.
        const auto row = ParseRow(lines[index], Height(), theme);
        if (m_cells.empty()) m_width = static_cast<int>(row.size());
        lines[index].at.Require(std::ssize(row) == m_width, "this row and the bottom row differ in width");
        m_cells.insert(m_cells.end(), row.begin(), row.end());
        m_rowLines.push_back(lines[index].at);
    }
}

const MapCell* MapSource::At(int x, int z) const {
    const bool inside = x >= 0 && x < Width() && z >= 0 && z < Height();
    // With a width of 15, the cell (2, 1) is at index 17. Outside the map the index means nothing
    // and is not used.
    const int index = z * m_width + x;
    return inside ? &m_cells[static_cast<std::size_t>(index)] : nullptr;
}

const SourceLine& MapSource::LineOf(const MapCell& cell) const { return m_rowLines[static_cast<std::size_t>(cell.z)]; }

std::string MapSource::ToMapString() const {
    proDrav::MapLayout layout{Width(), Height(), {}};
    for (const auto& cell : m_cells) layout.types.push_back(cell.type);
    return layout.ToString();
}

}  // namespace bake::tables
