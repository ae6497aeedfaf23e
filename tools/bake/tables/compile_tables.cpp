/*
 * Parses, checks and serializes the tables one after another and returns their bytes by name. The
 * order follows what the checks need: the maps come before the match tables that point into them,
 * and the catalogue before the tables checked against it.
 */
#include "bake/tables/compile_tables.h"

#include "bake/tables/rules.h"
#include "bake/tables/table_writer.h"

namespace bake::tables {
namespace {

using namespace proDrav;

class Compiler {
public:
    explicit Compiler(const SourceReader& read) : m_read(read) {}

    // Stores the bytes and returns the sheet, so that the caller can check it and pass it to later
    // checks. The bytes are stored before those checks, but leave the compiler only through
    // TakeTables() at the end.
    template <class Table>
    Sheet<RecordOf<Table>> Compile() {
        auto sheet = Parse<Table>();
        m_tables.emplace(Table::kName, WriteTable(sheet));
        return sheet;
    }

    /// In its source a map row names the file of its grid; the game gets the map string instead.
    MapSheet CompileMaps() {
        auto sheet = Parse<MapGreateData>();
        std::vector<MapSource> maps;
        // The path is read out of MapData before the map string replaces it. Each row adds one map
        // in row order, because CheckMaps() pairs rows and maps by index. Writing the table has to
        // wait until all paths are replaced.
        for (auto& row : sheet.rows) row.MapData = maps.emplace_back(m_read(row.MapData)).ToMapString();
        CheckMaps(sheet, maps);
        m_tables.emplace(MapGreateData::kName, WriteTable(sheet));
        return sheet;
    }

    // Empties the compiler, so it is called last.
    std::map<std::string, std::string> TakeTables() { return std::move(m_tables); }

private:
    template <class Table>
    Sheet<RecordOf<Table>> Parse() const {
        return ParseSheet<RecordOf<Table>>(m_read(std::string(Table::kName) + ".csv"));
    }

    // Only a reference, so the reader must outlive the compiler.
    const SourceReader& m_read;
    std::map<std::string, std::string> m_tables;
};

}  // namespace

std::map<std::string, std::string> CompileTables(const SourceReader& read) {
    Compiler compiler(read);

    const auto maps = compiler.CompileMaps();
    CheckMatches(compiler.Compile<PatternStandardInfo>(), maps);
    CheckMatches(compiler.Compile<PatternTeamSportsInfo>(), maps);
    CheckMatches(compiler.Compile<PatternClassicalInfo>(), maps);
    CheckPersonalMatches(compiler.Compile<PatternPersonalInfo>(), maps);
    CheckCharacters(compiler.Compile<CharacterPropertyData>());
    CheckProps(compiler.Compile<PropsGenerate>());
    compiler.Compile<DataConfig_WeaponData>();

    const auto catalogue = compiler.Compile<PatternProps>();
    CheckCatalogue(catalogue);
    CheckEggs(compiler.Compile<PatternEgg>(), catalogue);
    CheckShop(compiler.Compile<PatternShop>(), catalogue);
    CheckBox(compiler.Compile<PatternGame>(), catalogue);
    CheckSignIn(compiler.Compile<PatternSign>(), catalogue);
    CheckTasks(compiler.Compile<PatternTask>(), catalogue);
    CheckSettlement(compiler.Compile<PatternSettlementMsg>());
    CheckSections(compiler.Compile<PatternSection>());

    return compiler.TakeTables();
}

}  // namespace bake::tables
