/*
 * Checks the table bake at three levels: the exact bytes of one small table, the string that a
 * drawn map becomes, and the errors for mistakes in the project's own content. The last test runs
 * CompileTables over the real sources once for each entry of kMistakes. Its reader function slips
 * one wrong edit into the text in memory, so the files on disk stay as they are. CompileTables
 * must then throw a ContentError that begins with the file and line and contains the reason.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/tables/compile_tables.h"
#include "bake/tables/map_source.h"
#include "bake/tables/table_writer.h"
#include "bake/workshop.h"

namespace bake::tables {
namespace {

using namespace std::string_literals;

TEST(BakeTablesTest, WritesTheExactBytes) {
    // The note, the blank line and the CRLF endings must leave no trace in the table. The quoted
    // field "a,""b" shrinks to the four characters a,"b and the empty field of row 3 stays an
    // empty text.
    const SourceText source{"game.csv", "# A note.\r\nID,Content\r\n\r\n-2,\"a,\"\"b\"\r\n3,\r\n"};
    // The s suffix on the expected literal is needed: it holds zero bytes, at the first of which a
    // plain C string would end.
    EXPECT_EQ(WriteTable(ParseSheet<proDrav::PatternGameListDefine>(source)),
              "\x06\0\0\0TABRIX\x02\0\0\0"
              "\0\0\x0a\0\x14\0\0\0"
              "\0\0\x01\0\xfe\xff\xff\xff\x01\0\x06\0\x04\0\0\0a,\"b"
              "\0\0\x0a\0\x10\0\0\0"
              "\0\0\x01\0\x03\0\0\0\x01\0\x06\0\0\0\0\0"s);
}

TEST(BakeTablesTest, AGridBecomesAMapStringFromTheBottomRowUp) {
    // The grid is five cells wide and two high, hence "&5,2" at the end. The first five numbers
    // belong to the lower line, "% S . n m", and the next five to the upper one.
    const MapSource map({"map.txt", "// A note.\ntheme ruins\n# @ x o *\n% S . n m\n"});
    EXPECT_EQ(map.ToMapString(), "24,25,0,32,33,7,8,15,16,23&5,2");
}

/// One mistake made in the real sources.
struct Mistake {
    const char* file;
    // Must occur in the file, or the replace below throws std::out_of_range. Its first occurrence
    // is the one that is changed.
    const char* before;
    const char* after;
    const char* reason;
    // False where the error names the file alone, as for tiers that do not match between rows.
    bool isBlamedOnItsLine = true;
};

const Mistake kMistakes[] = {
    {"PatternGame.csv", "ID,Content", "ID,Contents", "the columns must be ID,Content"},
    {"PatternGame.csv", "30000,", "3000O,", "is not an integer"},
    {"PatternGame.csv", "30000,", "30000,\"", "a quote is not closed"},
    {"PatternGame.csv", "30000,", "30000,2002&1|", "the box holds three items"},
    {"PatternSign.csv", "30002,", "30001,", "an earlier row has this ID"},
    {"PatternSign.csv", ",3013,", ",3016,", "3016 is no item to give"},
    {"PatternProps.csv", "3003,", "3016,", "item 3003 belongs here"},
    {"CharacterPropertyData.csv", ",3,20\n", ",3,21\n", "the tutorial unlocks this role"},
    {"CharacterPropertyData.csv", ",8,8,8,", ",8,8,9,", "a stat needs"},
    {"CharacterPropertyData.csv", ",8,8,8,", ",8,7,8,", "must raise a stat and lower none"},
    {"PropsGenerate.csv", "斗篷,6,", "斗篷,12,", "a sand clock"},
    {"PatternStandardInfo.csv", "0,4,0", "0,3,0", "People is 2, 4, 6 or 8"},
    {"PatternStandardInfo.csv", "0,4,0", "0,6,0", "too few start cells"},
    {"PatternSection.csv", "300|600", "301|600", "must start at 300"},
    {"PatternSection.csv", "|-1,", "|9999,", "only the last one with -1"},
    {"PatternSettlementMsg.csv", "Standard,\"", "Standard,\"1,", "needs 2 parts"},
    {"PatternSettlementMsg.csv", "\"28,12|", "\"12,12|", "a better result must pay more"},
    {"PatternEgg.csv", "[3000&1]_12", "[3000&1]_1000", "must not contain 1000 or 3000"},
    {"PatternEgg.csv", "[3001&30],", "", "must hold every skin"},
    {"PatternShop.csv", "2&1200", "3&1200", "costs gold or diamonds"},
    {"PatternTask.csv", ",40003,1,", ",40006,1,", "play never raises this counter"},
    {"PatternTask.csv", "|500&", "|5000&", "cannot reach the last tier"},
    {"PatternTask.csv", "|500&2005&1", "", "equally many tiers", false},
    {"MapGreateData.csv", "0,4,", "0,6,", "the number of start cells"},
    {"maps/morning_lawn.txt", "theme meadow", "theme moon", "expected one of"},
    {"maps/morning_lawn.txt", "* n *", "* ? *", "cell 8 is no known character"},
    {"maps/morning_lawn.txt", "* n *", "* n", "differ in width"},
    {"maps/morning_lawn.txt", "S . . x", "S . x x", "neither mirrored"},
    {"maps/morning_lawn.txt", "S . . x o x . . . x o x . . S\n. #", "S x . x o x . . . x o x . . S\nx #",
     "cannot be escaped"},
    {"maps/shell_cove.txt", "o . . x o . % % % . o x . . o\n.", "o # . x o . % % % . o x . . o\n#",
     "cell 1: it is walled off"},
};

TEST(BakeTablesTest, AMistakeIsReportedWithItsFileLineAndReason) {
    for (const Mistake& mistake : kMistakes) {
        std::string place = mistake.file + ":"s;
        // Adds the line number to place while reading, so the expected prefix is right if the
        // changed file is read once.
        const auto read = [&](const std::string& path) {
            SourceText source{path, ReadSource(Path(MORVAT_PROJECT_DIR) / "content/tables" / path)};
            if (path != mistake.file) return source;
            const std::size_t at = source.text.find(mistake.before);
            // The line is counted up to where the replaced text starts: four line breaks before it
            // give "5:".
            if (mistake.isBlamedOnItsLine)
                place += std::to_string(std::ranges::count(source.text.substr(0, at), '\n') + 1) + ":";
            source.text.replace(at, std::string_view(mistake.before).size(), mistake.after);
            return source;
        };
        try {
            CompileTables(read);
            // Does not end the test, so one run shows every mistake that slips through.
            ADD_FAILURE() << "Not noticed: " << mistake.reason;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::StartsWith(place), testing::HasSubstr(mistake.reason)));
        }
    }
}

}  // namespace
}  // namespace bake::tables
