/*
 * Drives the interface controls through posted input, stepping a frame after an event so that hit
 * testing, layout and callbacks run as they would in a running game. Scenes are built from JSON,
 * mostly under one shared canvas, and clicks are collected as letters in one string, so a single
 * comparison shows which buttons fired and in what order. Positions are in canvas units with y
 * pointing up. The tests at the end leave the pointer aside and check line breaking, typeface
 * choice and glyph drawing directly.
 */
#include <tuple>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/painter.h"
#include "engine/scene/template.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/typeface.h"
#include "engine/ui/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

class ControlsTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_canvas = Build(R"({"name": "Canvas", "Canvas": {}})");
    }

    ObjectRef Add(std::string_view json) { return Build(json, m_canvas); }

    // Steps one frame per event, so a press and its release are handled in different frames.
    void Post(Kind kind, Vec2 position, int finger = 0) {
        Input::PostPointer({kind, finger, position});
        Step();
    }

    void Tap(Vec2 position) {
        Post(Kind::Press, position);
        Post(Kind::Release, position);
    }

    // Takes the first letter of the name at the time of the call, so the button must already have
    // a name that is not empty.
    void CountClicks(const ObjectRef& button) {
        button->Get<Button>()->onClick.Add(Unowned([this, initial = button->Name().front()] { m_clicks += initial; }));
    }

    /// A 400 units high view of ten buttons, each 100 high.
    Ref<ScrollView> AddList() {
        // The content grows with its rows to 1000 units, which leaves 600 to scroll. A vertical
        // position of 1 is the top and 0 the bottom, so 60 units of scrolling change it by 0.1.
        const ObjectRef list = Add(R"({"name": "List", "size": 400, "Clip": {}, "ScrollView": {"content": "Content"},
            "children": [{"name": "Content", "anchor": "stretch-top", "pivot": "top",
                          "Layout": {"flow": "Column", "fit": true}}]})");
        for (int i = 0; i < 10; ++i) {
            const ObjectRef row = Build(R"({"name": "", "size": [400, 100], "Button": {}})", list->Find("Content"));
            // The row is named before its clicks are counted, because the counter keeps the first
            // letter of the name.
            row->SetName(std::to_string(i));
            CountClicks(row);
        }
        // The layout needs a frame to place the rows before a test can aim at them.
        Step();
        return list->Get<ScrollView>();
    }

    ObjectRef m_canvas;
    std::string m_clicks;
};

TEST_F(ControlsTest, PressGoesToTheLastDrawnElementThatTakesThePointer) {
    const ObjectRef front = Build(R"({"name": "Front", "Canvas": {"order": 1},
        "children": [{"name": "c", "size": 100, "Button": {}}]})");
    CountClicks(front->Find("c"));
    CountClicks(Add(R"({"name": "a", "size": 100, "Button": {}})"));
    const ObjectRef blocker = Add(R"({"name": "Blocker", "size": 100, "Blocker": {}})");
    Add(R"({"name": "Label", "size": 100, "Text": {"text": "x"}})");
    const Vec2 centre = m_canvas->Position();

    // The first tap hits "c" on the canvas of higher order. With that canvas off, the blocker
    // swallows the second tap. With the blocker off too, the third reaches "a", since the label
    // drawn above it takes no pointer.
    Tap(centre);
    front->SetActive(false);
    Tap(centre);
    blocker->SetActive(false);
    Tap(centre);
    EXPECT_EQ(m_clicks, "ca");
}

// The expected scale is (canvas height - spare) / (height - spare), held between least and 1. At
// 948 units that is 728 / 924, about 0.79; at 1264 it would be 1044 / 924, so it stays 1.
TEST_F(ControlsTest, HeightScalerShrinksWhatItHoldsOnAShortCanvasWhileItStillCoversTheCanvas) {
    CountClicks(Add(R"({"name": "a", "anchor": "bottom-left", "position": [60, 60], "size": 100, "Button": {}})"));
    const ObjectRef cover = Add(R"({"name": "Cover", "anchor": "stretch", "Blocker": {},
        "HeightScaler": {"least": 0.5, "height": 1144, "spare": 220, "covers": true}})");
    // The canvas is 948 units high at 21:9, 1264 at 16:9 and 1080 at 1280x615.
    for (const auto& [width, height, scale] :
         {std::tuple(2560, 1080, 728 / 924.0f), std::tuple(1920, 1080, 1.0f), std::tuple(1280, 615, 860 / 924.0f)}) {
        Screen::Resize(width, height);
        Step();
        EXPECT_NEAR(cover->LocalScale().x, scale, 1e-3f) << width << "x" << height;
        const Rect rect = cover->LocalRect();
        // The lower left corner must stay at the canvas origin, so the rectangle has to grow as
        // the scale shrinks. At 0.79 a cover of unchanged size would leave about 100 units free at
        // the bottom.
        const Vec3 corner = cover->ToWorld(Vec3(rect.min, 0));
        EXPECT_NEAR(corner.x, 0, 0.5f) << width << "x" << height;
        EXPECT_NEAR(corner.y, 0, 0.5f) << width << "x" << height;
        // This point lies on button "a", which is drawn before the cover; a click would show that
        // the cover left a gap.
        Tap({50, 50});
    }
    EXPECT_EQ(m_clicks, "");
}

TEST_F(ControlsTest, ButtonSinksAndClicksOnlyWhenTheFingerLiftsOnIt) {
    const ObjectRef button = Add(R"({"name": "a", "size": 200, "scale": 2, "Button": {}})");
    CountClicks(button);
    // Size 200 at scale 2 reaches 200 units from the centre, so this point is 2 units inside the
    // button at rest and outside it once it sinks.
    const Vec2 edge = Vec2(button->Position()) + Vec2(198, 0);

    Post(Kind::Press, edge);
    EXPECT_LT(button->LocalScale().x, 2);
    // Three presses that must not click: one lifted 48 units outside the button, one cancelled,
    // and one whose button is switched off before the finger lifts.
    Post(Kind::Release, edge + Vec2(50, 0));
    EXPECT_EQ(button->LocalScale().x, 2);
    Post(Kind::Press, edge);
    Post(Kind::Cancel, edge);
    Post(Kind::Press, edge);
    button->SetActive(false);
    Post(Kind::Release, edge);
    button->SetActive(true);
    EXPECT_EQ(m_clicks, "");

    Tap(edge);  // Outside the sunken button, but on the one that was pressed.
    EXPECT_EQ(m_clicks, "a");

    Post(Kind::Press, edge);
    // The pressed button goes away under the finger; the move and release that follow must cope
    // with an element that no longer exists.
    button->Destroy();
    Post(Kind::Move, edge + 1.0f);
    Post(Kind::Release, edge);
    EXPECT_EQ(m_clicks, "a");
}

TEST_F(ControlsTest, EachFingerKeepsItsElement) {
    // The listener covers the left half of the canvas, while the button lies to the right of the
    // centre.
    const auto stick = Add(R"({"name": "Stick", "anchor": [0, 0, 0.5, 1]})")->Add<PointerListener>();
    const ObjectRef button = Add(R"({"name": "a", "size": 200, "position": [600, 0], "Button": {}})");
    CountClicks(button);
    std::vector<Vec2> drags;
    int releases = 0;
    stick->onDrag.Add(Unowned([&](const Touch& touch) { drags.push_back(touch.position); }));
    stick->onPointerUp.Add(Unowned([&](const Touch&) { ++releases; }));
    const Vec2 onButton = button->Position();

    // Finger 1 stays with the stick even over the button, while finger 0 can still click there.
    // Finger 2 lands on the stick that finger 1 holds, so neither its drag nor its release is
    // reported. Finger 3 touches no element.
    Post(Kind::Press, {100, 100}, 1);
    Post(Kind::Move, onButton, 1);
    Tap(onButton);
    Post(Kind::Press, {200, 200}, 2);
    Post(Kind::Release, {210, 200}, 2);
    Post(Kind::Press, {2200, 10}, 3);
    EXPECT_EQ(releases, 0);
    // What counts is where the press began, not where the finger is now.
    EXPECT_TRUE(Pointers::Current().IsOverInterface(1));
    EXPECT_FALSE(Pointers::Current().IsOverInterface(3));

    Post(Kind::Release, onButton, 1);
    EXPECT_EQ(drags, std::vector{onButton});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(m_clicks, "a");
}

TEST_F(ControlsTest, DraggingOverAButtonScrollsGlidesAndSpringsBack) {
    const auto list = AddList();
    // The view reaches 200 units above the centre, so this point is 350 below its top, on row 3.
    // The tap 100 lower falls on row 4, outside the view.
    Vec2 finger = Vec2(m_canvas->Position()) - Vec2(0, 150);
    Tap(finger);
    Tap(finger - Vec2(0, 100));  // Clipped away.
    EXPECT_EQ(m_clicks, "3");

    Post(Kind::Press, finger);
    // Three moves of 20 units scroll 60 of 600, so the position falls from 1 to about 0.9. The
    // press began on a button, but having become a drag it must not click.
    for (int i = 0; i < 3; ++i) Post(Kind::Move, finger += Vec2(0, 20));
    Post(Kind::Release, finger);
    const float atRelease = list->VerticalPosition();
    Wait(3);
    EXPECT_EQ(m_clicks, "3");
    EXPECT_LT(atRelease, 0.91f);
    EXPECT_LT(list->VerticalPosition(), atRelease - 0.2f);

    Post(Kind::Press, finger);
    // 900 units are more than the whole scroll range, so the content is pulled past its end and
    // has to spring back to 0.
    Post(Kind::Move, finger + Vec2(0, 900));
    EXPECT_LT(list->VerticalPosition(), 0);
    Post(Kind::Release, finger + Vec2(0, 900));
    Wait(2);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-4);
}

TEST_F(ControlsTest, ListFollowsTheWheelAndItsShrinkingContent) {
    const auto list = AddList();
    // One notch down scrolls about 0.23 of the 600 units, some 138.
    Input::PostPointer({Kind::Wheel, 0, m_canvas->Position(), -1});
    Wait(2);
    EXPECT_NEAR(list->VerticalPosition(), 0.77f, 0.02f);

    list->SetVerticalPosition(0);
    // Two rows of 100 units are left in a view of 400. The content must return to the top, where
    // the tap 50 units below the edge finds row 0.
    for (int i = 2; i < 10; ++i) list->Content()->Child(i)->SetActive(false);
    Wait(2);
    Tap(Vec2(m_canvas->Position()) + Vec2(0, 150));
    EXPECT_EQ(m_clicks, "0");
}

TEST_F(ControlsTest, GridFitsItsColumnsAndClosesGaps) {
    const ObjectRef grid = Add(R"({"name": "Grid", "size": [340, 0], "pivot": "top-left",
        "Layout": {"flow": "Grid", "spacing": 10, "padding": 10, "align": "TopLeft", "fit": true}})");
    for (int i = 0; i < 4; ++i) Build(R"({"name": "Cell", "size": [100, 50]})", grid);
    Step();
    // Three columns fit exactly: 10 + 3 * 100 + 2 * 10 + 10 = 340. Four cells need two rows: 10 +
    // 50 + 10 + 50 + 10 = 130. Cell 2 is centred at x = 10 + 2 * 110 + 50 = 280.
    EXPECT_EQ(grid->Size(), Vec2(340, 130));
    EXPECT_EQ(grid->Child(2)->LocalPosition(), Vec3(280, -35, 0));
    EXPECT_EQ(grid->Child(3)->LocalPosition(), Vec3(60, -95, 0));

    grid->Child(0)->Destroy();
    Step();
    EXPECT_EQ(grid->Size(), Vec2(340, 70));
    // The former fourth cell has moved up into the third place of the only row left.
    EXPECT_EQ(grid->Child(2)->LocalPosition(), Vec3(280, -35, 0));

    // So wide a grid has room for more columns than an integer can count; the four cells must
    // still form one row of height 70.
    grid->SetSize({3e38f, 0});
    Build(R"({"name": "Cell", "size": [100, 50]})", grid);
    Step();
    EXPECT_EQ(grid->Size().y, 70);
}

TEST_F(ControlsTest, DropdownReportsChangesAndClosesOnAPressElsewhere) {
    const ObjectRef box = Add(R"({"name": "Box", "size": 100,
        "Dropdown": {"options": ["a", "b"], "label": "Label", "list": "List", "item": "Item"},
        "children": [{"name": "Label", "Text": {}},
            {"name": "List", "active": false, "position": [0, -200], "Layout": {"flow": "Column"}},
            {"name": "Item", "active": false, "size": 100, "Button": {}, "children": [{"name": "Label", "Text": {}}]}]})");
    std::vector<int> picks;
    box->Get<Dropdown>()->onValueChanged.Add(Unowned([&](int index) { picks.push_back(index); }));
    // The first pick of 0 is a change, since no option was chosen before; the second is not
    // reported. Each round opens the list with one tap and picks with another.
    for (const int index : {0, 0, 1}) {
        Tap(box->Position());
        Tap(box->Find("List")->Child(index)->Position());
    }
    EXPECT_EQ(picks, (std::vector{0, 1}));
    EXPECT_EQ(box->Find<Text>("Label")->GetText(), "b");

    Tap(box->Position());
    Tap({5, 5});
    EXPECT_FALSE(box->Find("List")->IsActive());
}

TEST_F(ControlsTest, InputFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    const ObjectRef box = Add(R"({"name": "Box", "size": 100, "InputField": {"text": "old", "label": "Label"},
        "children": [{"name": "Label", "Text": {}}]})");
    Tap(box->Position());
    // The typed text replaces "old" and its line break is dropped. Backspace then removes one
    // whole character, not one byte of its UTF-8 form.
    Input::PostText("1,2\n地图");
    Step();
    Input::PostKey("Backspace");
    Step();
    Tap({5, 5});
    Input::PostText("ignored");
    Step();
    EXPECT_EQ(box->Get<InputField>()->GetText(), "1,2地");
    EXPECT_EQ(box->Find<Text>("Label")->GetText(), "1,2地");
}

TEST_F(ControlsTest, LinesBreakBetweenWordsAndNeverBeforePunctuation) {
    const auto font = Resources().Load<Font>(Font::kDefaultPath);
    // Room for three full-width characters, with a tenth of one to spare against rounding.
    const float threeWide = font->Find(U'一').advance * 3.1f;
    // Numbers are glyphs per line. In the second case 三 moves down with the comma, which may not
    // begin a line. An empty line counts 0 glyphs, the space at a break belongs to neither line,
    // and an empty text has no lines.
    const std::pair<std::u32string_view, std::vector<std::size_t>> cases[] = {
        {U"一二三四五", {3, 2}}, {U"一二三，四", {2, 3}}, {U"一\n\n二", {1, 0, 1}},
        {U"一二 word", {2, 4}},  {U"一，二三", {2, 2}},   {U"", {}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::size_t> lengths;
        for (const auto& line : TextLayout::Of(text, *font, threeWide).lines) lengths.push_back(line.glyphs.size());
        EXPECT_EQ(lengths, expected) << text.size();
    }
    // Even without any width each line takes one glyph, so the layout moves forward and ends.
    EXPECT_EQ(TextLayout::Of(U"一二", *font, 0).lines.size(), 2U);

    // Digits have no words; only a text that names its own breaks keeps its numbers whole.
    const float threeDigits = font->Find(U'0').advance * 3.5f;
    // A comma is narrower than a digit, so "10,1" fits on a line. Without named breaks that splits
    // the second 10; with them the lines are "10,", "10," and "10,1".
    for (const auto& [breaksAfter, expected] :
         {std::pair(U"", std::vector<std::size_t>{4, 4, 2}), std::pair(U",", std::vector<std::size_t>{3, 3, 4})}) {
        std::vector<std::size_t> lengths;
        for (const auto& line : TextLayout::Of(U"10,10,10,1", *font, threeDigits, breaksAfter).lines) {
            lengths.push_back(line.glyphs.size());
        }
        EXPECT_EQ(lengths, expected);
    }
    // Each byte of the cut-off sequence and the stray last byte become one replacement character,
    // and the "z" after the cut is kept.
    EXPECT_EQ(DecodeUtf8("a\xE4\xB8\x80\xE4\xB8z\x80"), U"a一\uFFFD\uFFFDz\uFFFD");
}

TEST_F(ControlsTest, RareCharactersComeFromTheFallBackTypeface) {
    const auto font = Resources().Load<Font>(Font::kDefaultPath);
    // Index 0 is the glyph for a missing character; the last one here is in neither typeface.
    EXPECT_NE(font->Find(U'龘').index, 0U);
    EXPECT_NE(font->Find(U'龘').face, font->Find(U'一').face);
    EXPECT_EQ(font->Find(U'\U0001F4A3').index, 0U);
}

TEST_F(ControlsTest, TextFitsItsRectangleAndIsRasterisedOnlyWhenDrawn) {
    const ObjectRef label = Add(R"({"name": "Label", "size": [200, 60], "Text": {"size": 40}})");
    const auto text = label->Get<Text>();
    text->SetText("一二三四五六七八");
    Step();
    // Eight full-width characters at size 40 would need about 320 units in one line. The text must
    // shrink to fit 200, but by no more than it has to.
    EXPECT_LE(text->Extent().x, 200);
    EXPECT_GT(text->Extent().x, 180);
    EXPECT_EQ(GlyphAtlas::Current().SpriteCount(), 0U);

    DrawList list;
    Painter painter(list, {Screen::Width(), Screen::Height()});
    View view;
    // Maps canvas units to clip space: 0 becomes -1 and the full canvas size becomes 1.
    view.worldToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / Screen::CanvasSize(), 1));
    painter.SetView(view);
    // Small changes of scale must reuse the eight glyph images instead of adding a set for each
    // size.
    for (const float scale : {1.0f, 0.93f, 1.05f}) {
        label->SetLocalScale(Vec3(scale));
        painter.Begin(*label, 1);
        text->Draw(painter);
        EXPECT_EQ(GlyphAtlas::Current().SpriteCount(), 8U);
    }
}

}  // namespace
}  // namespace engine
