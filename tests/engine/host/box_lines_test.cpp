#include "engine/host/box_lines.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A line of 80 pixels takes ten Latin letters or four Chinese characters.
TEST(BoxLinesTest, BreaksWhereALineIsFullAndKeepsEveryCharacter) {
    struct Case {
        const char* message;
        const char* lines;
    };
    const Case cases[] = {
        {"short", "short"},
        {"one two three four", "one two\nthree four"},
        {"a\n\nb  c", "a\n\nb c"},
        // A path breaks after a slash, and a word without one where the line ends.
        {"/tmp/aaaa/bbbbbbbb/cc", "/tmp/aaaa/\nbbbbbbbb/\ncc"},
        {"abcdefghijkl", "abcdefghij\nkl"},
        {"/abcdefghijklmnop", "/abcdefghi\njklmnop"},
        // Chinese breaks between any two characters, but a closing mark stays on the line before and an opening one
        // goes to the line after.
        {"数据文件夹已被占用", "数据文件\n夹已被占\n用"},
        {"一二三四。五", "一二三\n四。五"},
        {"一二三“四”", "一二三\n“四”"},
        {"数据文件夹 /tmp/a。", "数据文件\n夹\n/tmp/a。"},
        {"共12个", "共12个"},
    };
    for (const Case& test : cases) EXPECT_EQ(BreakIntoLines(test.message, 80), test.lines) << test.message;
}

TEST(BoxLinesTest, ALineNarrowerThanACharacterStillTakesOne) { EXPECT_EQ(BreakIntoLines("ab数", 4), "a\nb\n数"); }

}  // namespace
}  // namespace engine
