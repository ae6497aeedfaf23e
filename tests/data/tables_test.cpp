/*
 * Feeds hand-built bytes to TableReader and checks the records and errors that come out, then asks
 * the baked tables for rows through Tables(). The constants are pieces of the format that the
 * tests join into a body, and Read puts the header in front of it. ReadHeader comes before
 * ReadRows throughout. The fixture tests at the end run inside the engine, which they can restart
 * on another resource folder.
 */
#include <gmock/gmock.h>

#include "data/bin_data_reader.h"
#include "data/tables/table_reader.h"
#include "engine/core/guard.h"
#include "support/engine_test.h"

namespace proDrav {
namespace {

using namespace std::string_literals;

// Written by hand, so that the reader is held to the format and not merely to our own writer.
const std::string kHeader = "\x06\0\0\0TABRIX\x02\0\0\0"s;
// The s suffix is needed here and below: without it, a literal would end at its first zero byte.
const std::string kRow = "\0\0\x0a\0"s;
const std::string kId7 = "\0\0\x01\0\x07\0\0\0"s;
// The length after the row's tag counts the fields alone, not the tag or itself: 8 is the four
// bytes of tag and four of value in kId7.
const std::string kGoodRow = kRow + "\x08\0\0\0"s + kId7;

template <class Record>
std::vector<Record> Read(const std::string& body) {
    TableReader reader(kHeader + body);
    EXPECT_TRUE(reader.ReadHeader());
    std::vector<Record> rows;
    reader.ReadRows(rows);
    return rows;
}

TEST(TableReaderTest, FieldsComeInAnyOrderAndMissingOnesKeepTheirDefaults) {
    // The row's length is 0x26 = 38: 8 bytes for Gold, 4 + 4 + 6 for Name, whose two characters
    // take three bytes each, and 8 for each ID. ID comes first as 7 and then as 1000, and the
    // later one wins.
    const auto rows = Read<CharacterProperty>(kRow + "\x26\0\0\0"s +             //
                                              "\x0b\0\x01\0\xfe\xff\xff\xff"s +  // Gold = -2
                                              "\x01\0\x06\0\x06\0\0\0小橘"s +    // Name
                                              kId7 +                             //
                                              "\0\0\x01\0\xe8\x03\0\0"s +        // ID again
                                              kGoodRow);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, 1000);
    EXPECT_EQ(rows[0].Gold, -2);
    EXPECT_EQ(rows[0].Name, "小橘");
    EXPECT_EQ(rows[0].Description, "NoData");
    EXPECT_EQ(rows[0].MaxSpeed, 8);
    EXPECT_EQ(rows[1].ID, 7);
}

TEST(TableReaderTest, UnknownTagsArePassedOverWithoutTheirPayload) {
    // Just the four bytes of an unknown tag are skipped, before a row as well as in it. The length
    // 0x10 = 16 is thus two bare tags and the 8 bytes of kId7. The three bytes at the end are too
    // few for a tag and end the reading without an error.
    const auto rows = Read<MapGreateInfo>("\x01\x02\x03\x04"s + kRow + "\x10\0\0\0"s +  //
                                          "\x09\0\x01\0"s +                             // No such field.
                                          "\x01\0\x06\0"s +                             // People, but as a text.
                                          kId7 + "\x01\x02\x03"s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, 7);
    EXPECT_EQ(rows[0].People, 0);
    EXPECT_TRUE(Read<MapGreateInfo>("").empty());
}

TEST(TableReaderTest, ABadLengthIsAnErrorThatKeepsTheRowsBeforeIt) {
    // In order: no length, a length of -1, one far beyond the data, one that ends inside the
    // field, a text of length -1, and a text of two bytes in a row with room for one. In the last,
    // the missing byte does exist in the data, so the row's end must be the limit.
    const std::string text = "\x02\0\x06\0"s;
    for (const std::string& fault : {
             kRow,
             kRow + "\xff\xff\xff\xff"s,
             kRow + "\xff\xff\xff\x7f"s + kId7,
             kRow + "\x06\0\0\0"s + kId7,
             kRow + "\x08\0\0\0"s + text + "\xff\xff\xff\xff"s,
             kRow + "\x09\0\0\0"s + text + "\x02\0\0\0ab"s,
         }) {
        TableReader reader(kHeader + kGoodRow + fault);
        ASSERT_TRUE(reader.ReadHeader());
        std::vector<MapGreateInfo> rows;
        EXPECT_THROW(reader.ReadRows(rows), TableReadError) << testing::PrintToString(fault);
        EXPECT_EQ(rows.size(), 1u);
    }
}

TEST(TableReaderTest, RefusesAnyOtherHeader) {
    // In order: nothing at all, another number after the name, another case, no number, and a name
    // length far beyond the data.
    for (const std::string& header : {""s, "\x06\0\0\0TABRIX\x03\0\0\0"s, "\x06\0\0\0Tabrix\x02\0\0\0"s,
                                      "\x06\0\0\0TABRIX"s, "\xff\xff\xff\x7fTABRIX\x02\0\0\0"s}) {
        EXPECT_FALSE(TableReader(header).ReadHeader()) << testing::PrintToString(header);
    }
}

using BinDataReaderTest = support::EngineTest;

TEST_F(BinDataReaderTest, FindsBakedRowsByPositionAndById) {
    // Positions count from 0, so 35 is the last of 36 rows. A bad position throws, whereas an
    // unknown ID or key gives null.
    EXPECT_EQ(Tables().GetCharacterPropertyData(35).ID, 1035);
    EXPECT_THROW(Tables().GetCharacterPropertyData(36), std::out_of_range);
    EXPECT_THROW(Tables().GetMapGreateData(-1), std::out_of_range);
    EXPECT_EQ(Tables().GetPatternProps(3001)->Name, "西瓜");
    EXPECT_EQ(Tables().GetPatternProps(2999), nullptr);
    EXPECT_NE(Tables().GetPatternSettlementMsg("Personal"), nullptr);
    EXPECT_EQ(Tables().GetPatternSettlementMsg("personal"), nullptr);
    EXPECT_EQ(Tables().GetPatternEgg(1).Special, "");
}

TEST_F(BinDataReaderTest, AMissingOrUnreadableTableEndsTheGameWithItsName) {
    const support::TempDir resources;
    // PatternShop is not written at all, PatternSign has a header that is refused, and PatternTask
    // breaks off after one good row, which must not pass for a short table.
    resources.Write("TabrixDataBaseBin/PatternSign.bytes", "\x06\0\0\0TABRIX\x03\0\0\0"s);
    resources.Write("TabrixDataBaseBin/PatternTask.bytes", kHeader + kGoodRow + kRow);
    m_settings.resourceDir = resources.Path();
    // The new folder takes effect with the restart.
    Restart();

    const auto naming = [](const char* table) {
        return testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(table));
    };
    EXPECT_THAT([] { Tables().GetPatternShopList(); }, naming("PatternShop"));
    EXPECT_THAT([] { Tables().GetPatternSignList(); }, naming("PatternSign"));
    EXPECT_THAT([] { Tables().GetPatternTaskList(); }, naming("PatternTask"));
    EXPECT_EQ(Logged("#BinDataReader#Combine file corrupted!"), 1);
}

}  // namespace
}  // namespace proDrav
