/*
 * Runs panels, tabs, the element binder, list items and pip rows on small JSON templates held in
 * the tests and checks the order in which the framework calls back. The probe panel and the
 * callbacks append short marks to one shared string; a test takes that string and compares it
 * whole, so an extra, missing or misplaced call shows up. SetUp registers two templates before a
 * test shows a panel, while the binder and list tests build their own objects. Marks left by
 * opening a panel have to be taken away before the part under test.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "framework/main_manager.h"
#include "framework/main_mono.h"
#include "framework/tools_manager.h"
#include "support/bare_game_test.h"
#include "ui/framework/base_panel_extend.h"
#include "ui/framework/pip_row.h"

namespace proDrav {
namespace {

// The buttons are 100 wide and 200 or more apart, so a tap lands on the one it names. The tabs
// differ in their state nodes: Tab0 has both, Tab1 has NodePress alone and Tab2 has neither, so
// the selector also has to cope with absent nodes.
constexpr const char* kProbeTemplate = R"({"name": "PanelProbe", "anchor": "stretch", "children": [
    {"name": "BtnClose", "position": [0, 300], "size": 100, "Button": {}},
    {"name": "BtnQuiet", "position": [200, 300], "size": 100, "Button": {}},
    {"name": "Tab0", "size": 100, "Button": {}, "children": [{"name": "NodePress"}, {"name": "NodeUnPress"}]},
    {"name": "Tab1", "position": [200, 0], "size": 100, "Button": {}, "children": [{"name": "NodePress"}]},
    {"name": "Tab2", "position": [400, 0], "size": 100, "Button": {}}]})";

std::string& Trace() { return engine::RunLocal<std::string>(); }
// Empties the string as it reads it, so an expectation covers what happened since the take before.
std::string TakeTrace() { return std::exchange(Trace(), ""); }

// Leaves a word with a trailing space in the trace from each lifecycle hook, so that an expected
// string spells out the order of calls. The selector getters are made public for the tests that
// fill them.
class PanelProbe : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelProbe";

    using BasePanelExtend::GetPpSelector;
    using BasePanelExtend::GetSelector;

    void OnShow() override { Trace() += "show "; }
    void RemoveAtAll() override { Trace() += "remove "; }

private:
    // "Twice" lets a test ask whether the panel's actions are still registered. The timer is bound
    // to the panel: if the panel is closed before the delay of 1 is over, "timer " must not turn
    // up.
    void Init() override {
        Trace() += "init ";
        RegisterAction("Twice", [](int value) { return 2 * value; });
        Tools().DelayCall(1, Bind([] { Trace() += "timer "; }));
    }
    void AddEvent() override {
        Trace() += "events ";
        AddJustCloseUI<PanelProbe>(GetComponent<Button>("BtnClose"));
        AddBtnClick(
            "BtnQuiet", [] { Trace() += "quiet "; }, VoiceType::V);
    }
    // Asks for the close while the panel is already closing. The expected traces hold one "destroy
    // " and one "remove ", so this second request must not start the sequence again.
    void Destroy() override {
        Trace() += "destroy ";
        CloseSelf<PanelProbe>();
    }
};

struct PanelPlain final : BasePanel {
    static constexpr std::string_view kName = "PanelPlain";
};

// Inherits the tracing hooks under a name that SetUp gives no template, so the trace tells which
// hooks run when nothing could be built.
struct PanelWithoutTemplate final : PanelProbe {
    static constexpr std::string_view kName = "PanelWithoutTemplate";
};

class PanelFramework : public support::BareGameTest {
protected:
    void SetUp() override {
        BareGameTest::SetUp();
        AddResource("Panel/PanelProbe.template", kProbeTemplate);
        AddResource("Panel/PanelPlain.template", R"({"name": "PanelPlain"})");
    }

    static bool IsAnySoundPlaying() { return Main().Com->m_listAudio.front()->IsPlaying(); }

    // Writes the key without a separator: keys 5, 1 and 5 read as "515".
    static Callback<int> NoteKey() {
        return [](int key) { Trace() += std::to_string(key); };
    }
};

TEST_F(PanelFramework, APanelStartsOnceAndMayCloseItselfInItsOwnClick) {
    const Ref<PanelProbe> panel = UI().ShowPanel<PanelProbe>(panelLevel::Window);
    // The first opening calls OnShow twice, once before AddEvent and once after it. Showing the
    // open panel again adds a single "show ", which is the first word of the next trace.
    EXPECT_EQ(TakeTrace(), "init show events show ");
    EXPECT_EQ(UI().ShowPanel<PanelProbe>(panelLevel::Tips), panel);
    // The second call asked for Tips, but a panel that is already open stays on the level it was
    // opened on.
    EXPECT_EQ(panel->Object()->Parent()->Name(), "Window");
    // The last argument comes back when no such action is registered: 2 * 4 = 8 while the panel
    // lives, -1 after it has closed.
    EXPECT_EQ(FuncEvent::InvokeAction("PanelProbe", "Twice", 4, -1), 8);

    Tap("BtnQuiet");
    EXPECT_FALSE(IsAnySoundPlaying());
    Tap("BtnClose");
    EXPECT_TRUE(IsAnySoundPlaying());
    EXPECT_FALSE(panel || UI().GetPanel<PanelProbe>() || Find("PanelProbe"));

    // Hiding a closed panel must add nothing to the trace, and the wait outlasts the timer from
    // Init.
    UI().HidePanel<PanelProbe>();
    Wait(2);
    EXPECT_EQ(TakeTrace(), "show quiet destroy remove ");
    EXPECT_EQ(FuncEvent::InvokeAction("PanelProbe", "Twice", 4, -1), -1);
}

TEST_F(PanelFramework, APanelClosedAndReopenedInOneFrameIsANewOne) {
    const Ref<PanelProbe> old = UI().ShowPanel<PanelProbe>(panelLevel::Normal);
    UI().HidePanel<PanelProbe>();
    TakeTrace();
    // The closed panel's object can still be reached within this frame, but its button must no
    // longer act.
    old->Object()->Find<Button>("BtnQuiet")->onClick.Raise();
    EXPECT_EQ(TakeTrace(), "");

    const Ref<PanelProbe> fresh = UI().ShowPanel<PanelProbe>(panelLevel::Normal);
    Wait(2);
    EXPECT_EQ(TakeTrace(), "init show events show timer ");
    EXPECT_TRUE(fresh->Object()->IsActive());
    // The old panel registered its action under the same name, so its removal must not take the
    // new panel's action along.
    EXPECT_EQ(FuncEvent::InvokeAction("PanelProbe", "Twice", 4, -1), 8);
}

TEST_F(PanelFramework, OnlyTheNewestNormalPanelShows) {
    UI().ShowPanel<PanelProbe>(panelLevel::Normal);
    UI().ShowPanel<PanelPlain>(panelLevel::Normal);
    // Showing a panel that is already open does not make it the newest: PanelPlain was opened
    // later and stays in front until it is hidden.
    UI().ShowPanel<PanelProbe>(panelLevel::Normal);
    Wait(1);
    EXPECT_FALSE(IsShown("PanelProbe"));
    EXPECT_TRUE(IsShown("PanelPlain"));

    UI().HidePanel<PanelPlain>();
    Wait(0.1f);
    EXPECT_TRUE(IsShown("PanelProbe"));
    // A panel on another level leaves the Normal one visible.
    UI().ShowPanel<PanelPlain>(panelLevel::Middle);
    EXPECT_TRUE(IsShown("PanelProbe") && IsShown("Middle/PanelPlain"));
}

TEST_F(PanelFramework, APanelWithoutATemplateIsRegisteredButNeverStartedNorHandedOut) {
    // Whoever asks for it would go on to fill elements that it does not have.
    for (int time = 0; time < 2; ++time) EXPECT_FALSE(UI().ShowPanel<PanelWithoutTemplate>(panelLevel::Tips));
    EXPECT_FALSE(UI().GetPanel<PanelWithoutTemplate>());
    EXPECT_EQ(TakeTrace(), "");
    UI().HidePanel<PanelWithoutTemplate>();
    // Hiding takes the entry out with "remove " but without "destroy ", since Init never ran. The
    // log line is expected once for two requests, because the second finds the entry and does not
    // load again.
    EXPECT_EQ(TakeTrace(), "remove ");
    EXPECT_EQ(Logged("UIManager __Createpanel :Panel/PanelWithoutTemplate is not find"), 1);
}

TEST_F(PanelFramework, ADamagedPanelEndsTheGameWithItsNameAndWhy) {
    // Damage at three depths: the template's own JSON is cut off, its texture file is empty, and
    // its font file is cut off. The message has to name the panel in each case as well as the
    // cause.
    const struct {
        const char* template_;
        const char* file;
        const char* bytes;
        const char* cause;
    } cases[] = {
        {R"({"name": "PanelProbe", "children": [)", nullptr, nullptr, "parse error"},
        {R"({"name": "PanelProbe", "Image": {"texture": "Kit/Probe"}})", "Kit/Probe.texture", "", "'Kit/Probe'"},
        {R"({"name": "PanelProbe", "Text": {"font": "Font/Probe"}})", "Font/Probe.font", R"({"typefaces": ["Fo)",
         "'Font/Probe'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.template_);
        AddResource("Panel/PanelProbe.template", test.template_);
        if (test.file) AddResource(test.file, test.bytes);
        Restart();
        EXPECT_THAT(
            [] { UI().ShowPanel<PanelProbe>(panelLevel::Normal); },
            testing::ThrowsMessage<engine::FatalError>(testing::AllOf(
                testing::HasSubstr("The panel Panel/PanelProbe cannot be read: "), testing::HasSubstr(test.cause))));
        // Reading fails before Init, so no hook leaves a mark.
        EXPECT_EQ(TakeTrace(), "");
    }
}

TEST_F(PanelFramework, ATabActsWhenItBecomesTheSelectedOne) {
    Selector& tabs = UI().ShowPanel<PanelProbe>(panelLevel::Normal)->GetSelector();
    tabs.AddItem(Find("Tab0"), NoteKey(), 5).AddItem(Find("Tab1"), NoteKey());
    tabs.AddItem(Find("Tab2"), [](int) { UI().HidePanel<PanelProbe>(); });
    TakeTrace();

    // No tab has the key 7, so the first one is selected and writes 5. Of the taps that follow,
    // Tab0 and the second Tab1 hit the tab already selected and write nothing; the others write 1
    // and 5, which makes "515".
    tabs.ToInitSet(7);
    EXPECT_TRUE(IsShown("Tab0/NodePress") && !IsShown("Tab0/NodeUnPress") && !IsShown("Tab1/NodePress"));
    for (const char* tab : {"Tab0", "Tab1", "Tab1", "Tab0"}) Tap(tab);
    EXPECT_EQ(tabs.DefKey(), 5);
    // The callback closes the panel that owns the selector in the middle of its own click. The key
    // is read before this, as tabs refers into that panel.
    Tap("Tab2");
    EXPECT_EQ(TakeTrace(), "515destroy remove ");
}

TEST_F(PanelFramework, ACheckActsAtOnceAndOnEveryClick) {
    CheckSelector& check = UI().ShowPanel<PanelProbe>(panelLevel::Normal)->GetPpSelector();
    TakeTrace();
    check.SetCheck(
        Find("Tab0"), [](bool isOn) { Trace() += isOn ? '+' : '-'; }, true);
    // Setting the check writes "+" at once; three taps then flip it to off, on and off, so it ends
    // with NodeUnPress shown.
    for (int i = 0; i < 3; ++i) Tap("Tab0");
    EXPECT_EQ(TakeTrace(), "+-+-");
    EXPECT_TRUE(IsShown("Tab0/NodeUnPress") && !IsShown("Tab0/NodePress"));
}

TEST_F(PanelFramework, ABinderGoesByPrefixKindAndDepth) {
    const ObjectRef root = Build(R"({"name": "Test", "children": [
        {"name": "BtnBare"},
        {"name": "NodeA", "children": [{"name": "BtnOk", "Button": {}}, {"name": "Deep", "children": [{"name": "TxtIn", "Text": {}}]}]},
        {"name": "NodeB", "children": [{"name": "BtnOk", "Button": {}, "Image": {}}]}]})");

    BindUI deep = BindUI::Creator(root, true);
    // Two elements are called BtnOk; the later one, under NodeB, wins.
    EXPECT_EQ(deep.Btn("BtnOk"), root->Find<Button>("NodeB/BtnOk"));
    // An element is found only when prefix and component agree: BtnBare has no Button, BtnOk has
    // an Image but the wrong prefix for Img, and Deep lacks the Node prefix.
    EXPECT_FALSE(deep.Btn("BtnBare") || deep.Node("BtnBare") || deep.Img("BtnOk") || deep.Node("Deep"));

    BindUI shallow = BindUI::Creator(root, false);
    EXPECT_FALSE(shallow.Btn("BtnOk"));
    // Adds the direct children of NodeA, so BtnOk is found while TxtIn, one level further down, is
    // not. Passing true to Node below goes all the way down.
    shallow.NodeOne("NodeA");
    EXPECT_EQ(shallow.Btn("BtnOk"), root->Find<Button>("NodeA/BtnOk"));
    EXPECT_FALSE(shallow.Txt("TxtIn"));
    shallow.Node("NodeA", true);
    EXPECT_TRUE(shallow.Txt("TxtIn"));
}

TEST_F(PanelFramework, AListItemLivesAsLongAsItsObject) {
    struct Item final : BindPrefab {
        void Init() override {}
    };
    const ObjectRef list = engine::SceneObject::Create("List");
    const Ref<Item> item =
        BindPrefab::Creator<Item>(Build(R"({"name": "Test", "active": false, "scale": 2})"), list, true);
    // Made from the first item's own object, yet it has to outlive that item, so it must be a
    // copy. It goes when the list goes.
    const Ref<Item> second = BindPrefab::Creator<Item>(item->RTransform(), list, true);
    EXPECT_TRUE(item->RTransform()->IsActiveInHierarchy());
    EXPECT_EQ(item->RTransform()->LocalScale(), Vec3(1));

    item->Destroy();
    Step();
    EXPECT_TRUE(!item && second);
    list->Destroy();
    Step();
    EXPECT_FALSE(second);
}

TEST_F(PanelFramework, APipRowShowsOnlyItsLatestFill) {
    const ObjectRef row = engine::SceneObject::Create("Row");
    const ObjectRef pip =
        Build(R"({"name": "Test", "active": false, "children": [{"name": "ImgOn"}, {"name": "ImgOff"}]})");
    FillPipRow(row, pip, 5, 5);
    // The row shrinks from five pips to three, two of them lit. Pips left from the first fill must
    // be hidden, and checking the whole hierarchy counts them as hidden even if their own images
    // are still active.
    FillPipRow(row, pip, 2, 3);

    std::string shown;
    for (const ObjectRef& each : row->Children()) {
        if (each->Find("ImgOn")->IsActiveInHierarchy()) shown += '#';
        if (each->Find("ImgOff")->IsActiveInHierarchy()) shown += '.';
    }
    EXPECT_EQ(shown, "##.");
}

}  // namespace
}  // namespace proDrav
