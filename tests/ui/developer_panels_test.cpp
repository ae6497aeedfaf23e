/*
 * Checks the developer's map editor and the list of cheats, both opened from the lobby. A map
 * travels as text: its cells separated by commas, then an ampersand and the two sizes. Read loads
 * such a string into the grid through the second field, and Written has the grid written out to
 * the first, so the pair makes a round trip that shows what the editor really holds.
 */
#include "drive/object_path.h"
#include "engine/assets/asset_store.h"
#include "engine/host/screen.h"
#include "engine/ui/font.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/driver_test.h"
#include "support/on_screen.h"
#include "ui/developer/panel_test.h"

namespace proDrav {
namespace {

class DeveloperPanels : public support::DriverTest {
protected:
    void SetUp() override { EnterLobby(); }

    // The tap comes first because the field holds the text of the last writing until the button
    // renews it.
    std::string Written() { return Play("tap PanelEditor/Button\ntext PanelEditor/InputField"); }

    void Read(const std::string& code) {
        drive::FindActive("InputField2")->Get<engine::InputField>()->SetText(code);
        Play("tap Button2");
    }
};

TEST_F(DeveloperPanels, TheEditorKeepsItsGridWhenAStringIsRefused) {
    Play("key K");
    // The x is not a number and is taken as 0 instead of having the whole string refused.
    Read("1,0,25,x,9,33&3,2");
    EXPECT_EQ(Written(), "1,0,25,0,9,33&3,2");

    int refusals = 0;
    // In turn: three cells for a size of four, a cell above the range, one below it, a size of
    // zero, two negative sizes whose product of 1 would match the single cell, and sizes whose
    // product of 4294967296 does not fit in 32 bits.
    for (const char* code : {"1,2,3&2,2", "1,34&2,1", "1,-1&2,1", "1&0,1", "1&-1,-1", "1&65536,65536"}) {
        Read(code);
        EXPECT_EQ(Logged("refused"), ++refusals) << code;
        EXPECT_EQ(Written(), "1,0,25,0,9,33&3,2") << code;
    }

    // Without a size the cells go into the grid as it stands, which is still 3 by 2.
    Read("2,2,2,2,2,2");
    EXPECT_EQ(Written(), "2,2,2,2,2,2&3,2");
}

TEST_F(DeveloperPanels, TheMapStringsShowEveryLineAndBreakOnlyAfterAComma) {
    Play("key K\ntap Button2");
    // The sample, and the longest string of the largest map.
    std::string longest;
    // Two digits in each of the 209 cells make the string as long as it can get. The last comma
    // then becomes the ampersand before the size.
    for (int cell = 0; cell < 19 * 11; ++cell) longest += "25,";
    longest.back() = '&';
    const auto font = engine::Resources().Load<engine::Font>(engine::Font::kDefaultPath);
    for (const std::string& code :
         {drive::FindActive("InputField2")->Get<engine::InputField>()->GetText(), longest + "19,11"}) {
        Read(code);
        ASSERT_EQ(Written(), code);
        for (const char* field : {"PanelEditor/InputField/Label", "PanelEditor/InputField2/Label"}) {
            SCOPED_TRACE(field);
            const auto label = drive::FindActive(field)->Get<engine::Text>();
            EXPECT_LE(label->Extent().y, label->Object().Size().y);
            const std::vector<engine::TextLayout::Line>& lines = label->Layout().lines;
            ASSERT_GT(lines.size(), 4U);
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                // Glyphs are compared by address, so the label has to draw from the very font
                // loaded above. The last line is left out, since it ends with the size and not
                // with a comma.
                EXPECT_EQ(lines[i].glyphs.back().glyph, &font->Find(U',')) << "line " << i;
            }
        }
    }
}

/// The smallest window that the game supports.
class DeveloperPanelsAt800x600 : public DeveloperPanels {
protected:
    void SetUp() override {
        // Set before the base class enters the lobby, because the window is made then.
        m_settings.width = 800;
        m_settings.height = 600;
        DeveloperPanels::SetUp();
    }
};

TEST_F(DeveloperPanelsAt800x600, TheMapStringsCanBeReadAndScrollToTheirLastLine) {
    Play("key K\ntap Button2\ntap Button");
    for (const char* field : {"PanelEditor/InputField/Label", "PanelEditor/InputField2/Label"}) {
        SCOPED_TRACE(field);
        const ObjectRef label = drive::FindActive(field);
        const auto text = label->Get<engine::Text>();
        ASSERT_GT(text->Layout().lines.size(), 4U);
        // A glyph of a digit stands about three quarters of the em.
        EXPECT_GE(text->Extent().x / text->Layout().Width() * engine::Screen::PixelsPerUnit(), 13)
            << "pixels to the em";

        const auto box = label->GetInParents<engine::ScrollView>();
        ASSERT_TRUE(box);
        // 0 is the bottom, where the label's lower edge must meet that of the view within a pixel;
        // 1 is the top.
        box->SetVerticalPosition(0);
        Play("wait 0.5");
        EXPECT_NEAR(support::OnScreen(label).min.y, support::OnScreen(box->Object()).min.y, 1) << "the last line";
        box->SetVerticalPosition(1);
        Play("wait 0.5");
        EXPECT_NEAR(support::OnScreen(label).max.y, support::OnScreen(box->Object()).max.y, 1) << "the first line";
    }
}

TEST_F(DeveloperPanels, APaintedMapIsPlayedFirstOfAllAndOverARunningMatch) {
    // The first round starts from the lobby, the second opens the editor over the match that the
    // first one started.
    for (int match = 0; match < 2; ++match) {
        // Items 0 and 134 are the first and last of the 15 times 9 cells, so both ends of the
        // written string can be checked.
        Play(R"(key K
                tap Dropdown
                tap Option[0]
                tap BtnGroup/Start
                tap MapItem[0]
                tap MapItem[134]
                tap BtnGroup/Hollow5
                tap MapItem[16])");
        EXPECT_TRUE(Written().starts_with("25,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,13,0,"));
        EXPECT_TRUE(Written().ends_with(",0,25&15,9"));
        Play("tap Button3\ngone PanelEditor 0\nuntil PanelGame 15\nuntil Map0/Hollow5 0\nwait 2");
        // A second object of that name would be the map of the earlier match left standing beside
        // the new one.
        EXPECT_FALSE(drive::FindActive("Map0[1]"));
    }
}

TEST_F(DeveloperPanels, CheatsRunFromTheirButtons) {
    PanelTest::Show();
    Play("tap BtnShow\nexpect BtnShow 隐藏\ntap PanelTest/NodeItem[1]");
    EXPECT_GT(std::stoi(Play("pref MyMoney")), 20);
    // The cheat is a switch that starts switched on, so the first tap turns it off and the next
    // one on again.
    Play("tap PanelTest/NodeItem[6]\nexpect PanelTest/NodeItem[6] 连续签到(关闭)");
    Play("tap PanelTest/NodeItem[6]\nexpect PanelTest/NodeItem[6] 连续签到(开启)");
    Play("tap BtnShow\nexpect BtnShow 展示\ngone NodeShow 0");
}

}  // namespace
}  // namespace proDrav
