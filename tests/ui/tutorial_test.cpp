/*
 * Drives the tutorial as a player would and checks what it shows, blocks and gives. PlayUntil is
 * the engine of the tests: each turn it looks for the page on show and taps its one highlighted
 * button, or lets WalkOn open the next screen when there is no page. The four GuidancePanel prefs
 * hold how far the tutorial has come; WalkOn picks its way from them and IsFinished reads the end
 * from them. Tests stop at a named page, which is then still unpressed, and try input, window
 * sizes or changed progress there.
 */
#include <map>
#include <set>

#include "data/data_manager.h"
#include "drive/object_path.h"
#include "engine/host/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/pointers.h"
#include "support/driver_test.h"
#include "support/on_screen.h"
#include "ui/framework/ui_manager.h"

namespace proDrav {
namespace {

using drive::FindActive;
using engine::Prefs::GetInt;
using support::CollectButtons;
using support::OnScreen;

// Counts distinct page names, so a page that shows again after a restart adds nothing.
constexpr int kPageCount = 15;
constexpr int kGiftRole = 1030;

/// The real button under each page that has a cut-out.
const std::map<std::string, std::string> kRealButtons{
    {"PanelMainA2", "PanelMain/BtnStandGame"},
    {"PanelMainB2", "PanelMain/BtnEgg"},
    {"PanelMainC2", "PanelMain/BtnRole"},
    {"PanelEgg1", "PanelEgg/BtnSingle"},
    {"PanelEgg2", "PanelEgg/BtnBack"},
    {"PanelCharacter1", "PanelCharacter/NodeCharacterItem[5]"},
    {"PanelCharacter2", "PanelCharacter/BtnUnlock"},
};

class TutorialTest : public support::DriverTest {
protected:
    // Set in the constructor, which gtest runs before SetUp and the test body.
    TutorialTest() { m_isNewPlayer = true; }

    /// The page on show, or null.
    static ObjectRef Page() {
        // Pages are the grandchildren of this panel. Without the panel the loop runs over an empty
        // list and the result is null.
        const ObjectRef blocks = FindActive("PanelGuidance/Panel");
        for (const ObjectRef& block : blocks ? blocks->Children() : std::vector<ObjectRef>()) {
            for (const ObjectRef& page : block->Children()) {
                if (page->IsActiveInHierarchy()) return page;
            }
        }
        return nullptr;
    }

    /// The one button of the page on show.
    static ObjectRef Highlight() {
        // Needs a page on show. EXPECT_EQ only records a wrong count: with several buttons the
        // first is still returned, while with none at(0) throws and ends the test.
        std::vector<ObjectRef> buttons;
        CollectButtons(Page(), buttons);
        EXPECT_EQ(buttons.size(), 1U) << Page()->Name();
        return buttons.at(0);
    }

    /// Does what a player would where the tutorial shows nothing: closes what is in the way, and goes to the screens
    /// whose steps are left.
    void WalkOn() {
        if (FindActive("PanelGuidance")) return;
        // At most one tap a call, as a tap may change what is open; PlayUntil waits and looks
        // again before the next.
        for (const char* way :
             {"PanelStart/Button", "PanelSign/BtnClose", "PanelReward/BtnSure", "PanelNewRole/BtnClose",
              "PanelSettlementSection/BtnClose", "PanelSettlementMsg/BtnSure"}) {
            if (FindActive(way)) return Tap(way);
        }
        // Nothing to tap here: the turn passes and PlayUntil waits for a page.
        if (FindActive("PanelEgg")) return;
        if (FindActive("PanelCharacter")) return Tap("PanelCharacter/BtnBack");
        if (!FindActive("PanelMain")) return;
        // The order of the steps: the game first, then the egg screen until its pref is 2, then
        // the roles. With the game at 1 and the egg at 1 this taps BtnEgg; with the egg at 2,
        // BtnRole.
        if (GetInt("GuidancePanelGame") == 0) return Tap("PanelMain/BtnStandGame");
        Tap(GetInt("GuidancePanelEgg") < 2 ? "PanelMain/BtnEgg" : "PanelMain/BtnRole");
    }

    /// Presses the highlights until that page shows, or else until the tutorial is over.
    void PlayUntil(std::string_view pageName = "") {
        // The bound turns a tutorial that is stuck into a failure at the assertion below instead
        // of an endless loop.
        for (int turn = 0; turn < 300; ++turn) {
            Play("wait 3");
            const ObjectRef page = Page();
            // Returns before the page is pressed or noted in m_seen, so the next PlayUntil has to
            // meet it again.
            if (page && page->Name() == pageName) return;
            if (page) {
                m_seen.insert(page->Name());
                // The highlight can be the page itself, whose path is then just its name;
                // otherwise it is a button below it, as in PanelEgg1/BtnSingle.
                Tap(Highlight() == page ? page->Name() : page->Name() + "/" + Highlight()->Name());
            } else if (IsFinished()) {
                break;
            } else {
                WalkOn();
            }
        }
        // Also fails when the tutorial ends before the wanted page came up. The assertion leaves
        // only this method, so the calling test runs on.
        ASSERT_TRUE(pageName.empty() && IsFinished()) << "never got to the page '" << pageName << "'";
    }

    static bool IsFinished() {
        return GetInt("GuidancePanelMain") == 4 && GetInt("GuidancePanelGame") == 1 &&
               GetInt("GuidancePanelEgg") == 2 && GetInt("GuidancePanelCharacter") == 1;
    }

    void Tap(const std::string& path) { Play("tap " + path); }

    std::set<std::string> m_seen;
};

class TutorialRestart : public TutorialTest, public testing::WithParamInterface<const char*> {};

// The parameter is the page on show when the game restarts. It was not yet pressed, so m_seen is
// one short unless the page comes back afterwards.
TEST_P(TutorialRestart, LosesNoPageAndNoGift) {
    PlayUntil(GetParam());
    Play("restart");
    PlayUntil();
    EXPECT_EQ(m_seen.size(), kPageCount);
    EXPECT_EQ(Progress().GetRoleAttribute(kGiftRole).CurLevel, 1);
    EXPECT_EQ(Logged("完成:读取进度:"), 8);
}

// The page name also becomes the last part of the test's name, so the values must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AtEachStep, TutorialRestart,
                         testing::Values("PanelMainA2", "PanelGame3", "PanelMainB2", "PanelEgg1", "PanelEgg2",
                                         "PanelMainC2", "PanelCharacter2", "PanelMainD2"),
                         [](const auto& page) { return page.param; });

TEST_F(TutorialTest, HighlightsStayOnTheRealButtonsAndAllElseIsCovered) {
    // Listed in the order in which they come up, since PlayUntil only goes forward; a page already
    // passed would make it run to the end and fail.
    for (const char* page : {"PanelMainA2", "PanelMainB2", "PanelEgg1", "PanelEgg2", "PanelMainC2", "PanelCharacter1",
                             "PanelCharacter2"}) {
        PlayUntil(page);
        for (const glm::ivec2& window : {glm::ivec2(1024, 768), glm::ivec2(2560, 1080), glm::ivec2(1280, 615)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", page, window.x, window.y));
            engine::Screen::Resize(window.x, window.y);
            Play("wait 0.1");
            const ObjectRef button = FindActive("Normal/" + kRealButtons.at(page));
            ASSERT_TRUE(button);
            const engine::Rect real = OnScreen(button);
            const engine::Rect lit = OnScreen(Highlight());
            // Adding the distances of two opposite corners checks position and size at once.
            EXPECT_LT(glm::distance(lit.min, real.min) + glm::distance(lit.max, real.max), 0.1f);
            EXPECT_EQ(&engine::Pointers::HitTest(real.Center())->Object(), Highlight().Get());
            // A point 4 beyond the corner lies just outside the cut-out, and there the cover
            // itself must take the press.
            EXPECT_EQ(&engine::Pointers::HitTest(real.max + 4.0f)->Object(), UI().ObjectOf("PanelGuidance").Get());
        }
    }
}

TEST_F(TutorialTest, CoversTheLobbyBeforeItsFirstPageShows) {
    Play("tap PanelStart/Button\nuntil PanelMain");
    EXPECT_FALSE(Page());
    EXPECT_THROW(Tap("PanelMain/BtnGroupGame"), drive::CommandFailed);
}

TEST_F(TutorialTest, KeysLayNoBombAndSpendNoArrowBehindTheBattlePages) {
    PlayUntil("PanelGame3");
    const int arrows = Progress().GetPropCount(RolePropsType::FlyArrow);
    Play("key Space\nkey Q\nwait 4\ngone PanelTrappedEffect 0");
    EXPECT_EQ(Progress().GetPropCount(RolePropsType::FlyArrow), arrows);

    // The same keys once the page is pressed: they now work, which shows that it was the page that
    // held them back before.
    Play("tap PanelGame3/Button\nkey Space\nkey Q\nuntil PanelTrappedEffect 4");
    EXPECT_EQ(Progress().GetPropCount(RolePropsType::FlyArrow), arrows - 1);
}

TEST_F(TutorialTest, GachaStepsResumedOverTheCharacterScreenCostNoDiamondsAndBringNoLobbyStep) {
    Play("set GuidancePanelMain 2");
    PlayUntil("PanelCharacter2");
    // One ticket pays for the draw: it must be gone afterwards, while the parameter may rise above
    // 80 but not fall.
    Progress().AddPropCount(RolePropsType::EggTick, 1);
    Data().SetParameter1(80);
    Play("tap PanelCharacter2/BtnUnlock\nwait 2\ntap PanelNewRole/BtnClose\ntap Left/BtnBomb\ntap NodeBombItem[3]");
    Play("tap BtnBombToEgg\nuntil PanelEgg1\ntap PanelEgg1/BtnSingle");
    EXPECT_GE(Data().GetParameter1(), 80);
    EXPECT_EQ(Progress().GetPropCount(RolePropsType::EggTick), 0);

    PlayUntil("PanelEgg2");
    // Leaving the egg screen leads back to the character screen, where no page may show;
    // PanelMainD1 has to wait for the lobby.
    Play("tap PanelEgg2/BtnBack\nwait 1\ngone PanelGuidance 0\ntap PanelCharacter/BtnBack\nuntil PanelMainD1");
}

TEST_F(TutorialTest, TopsUpTheGiftRolesFragmentsButTakesNoneAway) {
    // Two cases are needed: 1 becoming 3 alone would also fit adding 2 or setting 3, but 5 staying
    // 5 rules out both.
    for (const auto& [held, expected] : {std::pair(1, 3), std::pair(5, 5)}) {
        // Sets the step back, as the first round has already pressed PanelMainC2.
        Play("restart\nset GuidancePanelMain 2");
        PlayUntil("PanelMainC2");
        RoleAttribute role = Progress().GetRoleAttribute(kGiftRole);
        role.CurDebris = held;
        Progress().UpdateRoleAttribute(kGiftRole, role);
        Tap("PanelMainC2/BtnRole");
        EXPECT_EQ(Progress().GetRoleAttribute(kGiftRole).CurDebris, expected);
    }
}

}  // namespace
}  // namespace proDrav
