/*
 * Plays the role, profile and settings screens through text commands, as a player would, and
 * compares the labels with the stored progress. Tests put levels, fragments and gold in place
 * first, often one short of a price, and then add exactly what is missing. Several end by
 * restarting into the lobby and reading again, which tells a stored change from one that was
 * merely drawn. A number after "until" or "gone" is the time allowed, so 0 asks for the state to
 * hold already.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/host/screen.h"
#include "engine/render/animator.h"
#include "engine/tween/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"
#include "framework/tools_manager.h"
#include "support/driver_test.h"
#include "support/in_panel.h"
#include "systems/rewards.h"
#include "systems/section_system.h"
#include "ui/lobby/panel_user_info.h"
#include "ui/roles/panel_character.h"
#include "ui/roles/panel_role_up.h"

namespace proDrav {
namespace {

using support::In;

class RolesTest : public support::DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        EnterLobby();
    }

    void OpenScreen() { Play("tap BtnRole\nwait 0.5"); }

    // Changes level and fragments in a copy of the record and writes the whole record back, so its
    // other fields keep their values. Level 0 stands for a role that is not unlocked yet.
    static void SetRole(int roleId, int level, int fragments) {
        RoleAttribute record = Progress().GetRoleAttribute(roleId);
        record.CurLevel = level;
        record.CurDebris = fragments;
        Progress().UpdateRoleAttribute(roleId, record);
    }

    /// '*' for a lit pip, '.' for a dark one and '?' for one that blinks.
    static std::string Pips(const ObjectRef& row) {
        std::string marks;
        for (const ObjectRef& pip : row->Children()) {
            // ImgOff need not carry an Animation; blink is then empty and the pip counts as dark.
            // A lit pip gives '*' whatever its ImgOff is doing.
            const auto blink = pip->Find<engine::Animation>("ImgOff");
            const char dark = blink && blink->IsPlaying() ? '?' : '.';
            marks += pip->Find("ImgOn")->IsActive() ? '*' : dark;
        }
        return marks;
    }

    static bool IsAnySoundPlaying() {
        return std::ranges::any_of(Main().Com->m_listAudio, [](const auto& source) { return source->IsPlaying(); });
    }
};

TEST_F(RolesTest, UnlockingTakesTheExactPriceOrNothing) {
    // The price is 10 fragments and 300 gold, and both are one short here. The missing fragments
    // are reported first.
    SetRole(1012, 0, 9);
    Data().SetGold(299);
    OpenScreen();
    Play(R"(tap Content/NodeCharacterItem[2]
        until Character/CharacterC 0
        gone Character/CharacterA 0
        gone BtnUpgread 0
        expect Property/TxtBarDebrisProgress 9/10
        tap BtnUnlock
        expect PanelToast/TxtContent 碎片不足
        gone PanelToast)");
    GrantReward(1012, 1);
    Play("tap BtnUnlock\nexpect PanelToast/TxtContent 金币不足\ngone PanelNewRole 0");
    // Neither refusal took anything, and looking at a locked role did not select it: index 0 is
    // still chosen and all 10 fragments are there.
    EXPECT_EQ(Progress().GetCharacterIndex(), 0);
    EXPECT_EQ(OwnedCount(1012), 10);

    Data().IncomeExpensesMoney(1);
    Play(R"(tap BtnUnlock
        wait 0.5
        expect PanelNewRole/TxtName 企鹅船长
        until PanelNewRole/CharacterC 0
        tap PanelNewRole/BtnClose
        until BtnUpgread 0
        gone BtnUnlock 0
        expect Content/NodeCharacterItem[2]/TxtLevel 1)");

    // Unlocking also selected the role, so the lobby shows its name after the restart. The exact
    // price left 0 gold and 0 of 10 fragments.
    RestartIntoLobby();
    Play("expect PanelMain/TxtName 企鹅船长\nexpect TxtMoney 0");
    OpenScreen();
    Play("expect TextNameNum 企鹅船长\nexpect Property/TxtBarDebrisProgress 0/10");
}

TEST_F(RolesTest, UpgradeComparesTheLevelsAndStopsAtTheLast) {
    // The step to level 5 costs 30 fragments and 1600 gold, so there are fragments to spare while
    // the gold is one short.
    SetRole(1000, 4, 45);
    Data().SetGold(1599);
    OpenScreen();
    Play("tap BtnUpgread\nwait 0.5\nexpect PanelRoleUp/TxtBarDebrisProgress 45/30\nexpect PanelRoleUp/TxtUpMoney 1600");
    // 45 of 30 would be 1.5; the bar stops at full.
    EXPECT_EQ(In<PanelRoleUp>("window/ImgBarDebris")->Get<Image>()->FillAmount(), 1);
    // Node1 shows the present level and Node2 the next. Bomb range keeps 3 lit pips but grows from
    // 6 pips to 7, and the added one blinks. Move speed goes from 4 lit pips to 5.
    const std::pair<const char*, const char*> rows[] = {
        {"window/Node1/NodeLevel", "****."},       {"window/Node2/NodeLevel", "*****"},
        {"window/Node1/NodeBombNum", "***...."},   {"window/Node2/NodeBombNum", "***...."},
        {"window/Node1/NodeBombRange", "***..."},  {"window/Node2/NodeBombRange", "***...?"},
        {"window/Node1/NodeMoveSpeed", "****..."}, {"window/Node2/NodeMoveSpeed", "*****.."},
    };
    for (const auto& [path, marks] : rows) EXPECT_EQ(Pips(In<PanelRoleUp>(path)), marks) << path;

    Play("tap BtnRoleUp\nexpect PanelToast/TxtContent 金币不足\ngone PanelToast\nuntil PanelRoleUp 0");
    // 1599 + 11 - 1600 leaves the 10 gold that is checked after the restart, as 45 - 30 leaves 15
    // fragments.
    Data().IncomeExpensesMoney(11);
    Play(R"(tap BtnRoleUp
        expect PanelToast/TxtContent 升级成功
        gone PanelRoleUp 0.1
        gone BtnUpgread 0
        expect Content/NodeCharacterItem/TxtLevel 5)");
    // After the upgrade the seventh pip is an ordinary dark one and no longer blinks.
    EXPECT_EQ(Pips(In<PanelCharacter>("Panel/CharacterGroup/Property/LayBombRange")), "***....");

    RestartIntoLobby();
    EXPECT_EQ(Progress().GetMaxLevelRoleID(), std::vector{1000});
    EXPECT_EQ(Progress().GetRoleAttribute(1000).CurLevel, 5);
    EXPECT_EQ(OwnedCount(1000), 15);
    EXPECT_EQ(Data().GetGold(), 10);
}

TEST_F(RolesTest, OnlyWhatIsOwnedIsChosenAndReopeningKeepsIt) {
    SetRole(1006, 1, 0);
    OpenScreen();
    // Item 1 is owned and gets chosen; item 4 is not, so tapping it merely shows it. The bombs go
    // the same way: 1 is owned, while 15 offers the way to the gacha instead. What was tapped last
    // must not be what is stored.
    Play(R"(tap Content/NodeCharacterItem[1]
        tap Content/NodeCharacterItem[4]
        tap BtnBomb
        tap Content/NodeBombItem[1]
        gone BtnBombToEgg 0
        tap Content/NodeBombItem[15]
        until BtnBombToEgg 0
        tap PanelCharacter/BtnBack
        wait 0.5
        expect PanelMain/TxtName 雪团)");

    RestartIntoLobby();
    OpenScreen();
    Play("expect TextNameNum 雪团\ntap BtnBomb");
    EXPECT_EQ(In<PanelCharacter>("Panel/BombGroup/BombShow")->Get<RawImage>()->GetTexture(), LoadItemIcon(3001));
    EXPECT_EQ(Play("pref BombIndex"), "1");
}

TEST_F(RolesTest, OpensSilently) {
    Tools().SwitchAudioAtAll(false);
    // Opened from code, because a tap on a button would make a sound of its own. The tap further
    // down is heard, which shows that the silence does not come from a muted game.
    UI().ShowPanel<PanelCharacter>(panelLevel::Normal);
    EXPECT_FALSE(IsAnySoundPlaying());
    Play("wait 0.5\ntap Content/NodeCharacterItem[3]");
    EXPECT_TRUE(IsAnySoundPlaying());
}

TEST_F(RolesTest, ClosingTheGachaBringsEveryTabUpToDate) {
    OpenScreen();
    // Visits the props and bomb tabs before the rewards arrive, so both have been filled with old
    // values that closing the gacha must replace.
    Play(R"(tap BtnProps
        tap Content/PropsItem[1]
        tap BtnBomb
        tap Content/NodeBombItem[7]
        tap BtnBombToEgg
        wait 0.5)");
    GrantRewards({{3007, 1}, {1000, 4}, {2001, 2}});
    Play(R"(tap PanelEgg/BtnBack
        gone BtnBombToEgg 0
        gone Content/NodeBombItem[7]/NodeUnlock 0
        tap BtnProps
        expect TxtValue2 5
        gone Content/PropsItem[3] 0
        tap BtnProperty
        expect Property/TxtBarDebrisProgress 4/10
        expect Content/NodeCharacterItem/TxtBarDebrisProgress 4/10
        tap CharacterGroup/BtnEgg
        until PanelEgg 0)");
    // Bomb 7 was the one being looked at when it became owned, so it is now the chosen one.
    EXPECT_EQ(Progress().GetBombIndex(), 7);
}

TEST_F(RolesTest, ProfileShowsTheStoredProgressOverTheLobby) {
    // Only the Classical section is set; the personal one is expected to show 4000, where nothing
    // was stored. Character index 3 counts from 0 and gives CharacterD.
    Progress().SetSection("Classical", 4002);
    Play(R"(set CharacterIndex 3
        set CurPlayLevel 3
        set CurPlayExp 250
        tap BtnUserInfo
        wait 0.5
        gone PanelMain 0
        expect TxtUserName 呱呱
        expect TxtUserLevel 3.
        expect TxtHorBar 250/1000
        drag NodeCharacter/Drag 10 0
        release)");
    const ObjectRef model = In<PanelUserInfo>("window/NodeCharacter/CharacterD(Clone)");
    const float before = engine::ToEuler(model->LocalRotation()).y;
    // Drag distances are in interface units, so the 30 pixels are divided by the pixels in a unit.
    // Dragging to the right turns the model by a negative angle.
    Play(fmt::format("drag NodeCharacter/Drag {} 0\nrelease", 30 / engine::Screen::PixelsPerUnit()));
    EXPECT_NEAR(engine::ToEuler(model->LocalRotation()).y, before - 30, 0.1) << "a degree for each pixel";
    EXPECT_EQ(model->Get<engine::Animator>()->State(), "Diz");
    const BindUI ui = BindUI::Creator(In<PanelUserInfo>("window"));
    const SectionSystem& sections = Data().GetSystem<SectionSystem>();
    EXPECT_EQ(ui.Img("ImgHorBar")->FillAmount(), 0.25f);
    EXPECT_EQ(ui.Raw("RawClassical")->GetTexture(), sections.GetIconTexture(4002));
    EXPECT_EQ(ui.Raw("RawPersonal")->GetTexture(), sections.GetIconTexture(4000));
    Play("tap PanelUserInfo/BtnClose\nuntil PanelMain 1");
}

TEST_F(RolesTest, SettingsApplyAtOnceAndOutliveARestart) {
    const auto isMusicPlaying = [] { return Main().Com->m_auBG->IsPlaying(); };
    Play("tap BtnSetting\nwait 0.5");
    EXPECT_TRUE(isMusicPlaying());
    // Music and voice are switched off, while NodeShark is tapped twice and ends as it began. With
    // the voice off, even the tap that closes the panel must be silent.
    Play("tap NodeBgMusic\ntap NodeVoice\ntap NodeShark\ntap NodeShark\ntap PanelSetting/BtnClose");
    EXPECT_FALSE(isMusicPlaying() || IsAnySoundPlaying());

    RestartIntoLobby();
    Play(R"(tap BtnSetting
        wait 0.5
        until NodeVoice/NodeUnPress 0
        until NodeBgMusic/NodeUnPress 0
        until NodeShark/NodePress 0)");
    EXPECT_FALSE(isMusicPlaying());
    Play("tap NodeBgMusic");
    EXPECT_TRUE(isMusicPlaying());

    const std::pair<const char*, const char*> pages[] = {
        {"BtnPrivacy", "PrivacyPolicy"}, {"BtnProtocol", "UserAgreement"}, {"BtnFeedBack", "Feedback"}};
    // Each page has to be closed before the next button is tapped, as it lies in the overlay above
    // the settings.
    for (const auto& [button, page] : pages) {
        Play(fmt::format("tap {}\nuntil Overlay/{} 1\nwait 0.5\ntap Overlay/BtnUnderstood\nwait 0.5", button, page));
    }
}

}  // namespace
}  // namespace proDrav
