/*
 * Runs bake steps on small projects that each test writes into its data directory, and checks the
 * products and the reported mistakes. Run does a whole bake with a new Workshop on the same
 * directories, so repeated calls act like repeated bakes of one project. The first two tests use
 * made-up steps to check the Workshop itself, the others use the real steps for fonts, templates
 * and art. The template test also loads its product through the engine, to see what a game would
 * get.
 */
#include <gmock/gmock.h>

#include "bake/art/bake_art.h"
#include "bake/fonts/bake_fonts.h"
#include "bake/templates/bake_templates.h"
#include "bake/workshop.h"
#include "engine/assets/install_list.h"
#include "engine/core/files.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Bake : public support::EngineTest {
protected:
    // Points the engine's resources at the bake's output, where the template test loads what
    // BakeTemplates has just written.
    Bake() { m_settings.resourceDir = m_dataDir.Path() + "/out/resources"; }

    // Returns the mistakes after Finish, so a test sees the output directory as a completed bake
    // leaves it.
    std::vector<std::string> Run(const std::function<void(Workshop&)>& step) {
        Restart();
        Workshop workshop(m_dataDir.Path(), m_dataDir.Path() + "/out");
        workshop.RunStep("step", step);
        workshop.Finish();
        return workshop.Errors();
    }
};

TEST_F(Bake, OnlyStaleProductsAreMadeAndOrphansRemoved) {
    const Path source = m_dataDir.Write("content/a.txt", "one");
    int made = 0;
    const auto step = [&](Workshop& workshop) {
        // The product's text is the number of times it was made, so the file itself tells which
        // run wrote it.
        workshop.Make("a.out", {source}, [&] { return std::to_string(++made); });
    };

    Run(step);
    // Nothing has changed since the first run, so the maker must not be called again and the
    // counter stays at 1.
    Run(step);
    EXPECT_EQ(made, 1);
    m_dataDir.Write("content/a.txt", "two");
    Run(step);
    EXPECT_EQ(engine::ReadFile(m_dataDir.Path() + "/out/a.out"), "2");

    // Gone before the next step runs, or a template could still find it.
    Workshop(m_dataDir.Path(), m_dataDir.Path() + "/out").RunStep("step", [](Workshop&) {});
    // The step no longer makes a.out, and Finish was not called: starting and ending the step must
    // be enough to remove it.
    EXPECT_FALSE(engine::FileExists(m_dataDir.Path() + "/out/a.out"));
}

TEST_F(Bake, OnlyABakeWithoutMistakesListsTheInstalledProductsForTheCheckAtStart) {
    const Path source = m_dataDir.Write("content/a.txt", "one");
    const std::string out = m_dataDir.Path() + "/out";
    bool fails = false;
    const auto step = [&](Workshop& workshop) {
        for (const char* product : {"resources/A.bytes", "streaming/B.txt", "rendered/C.png"}) {
            workshop.Make(product, {source}, [] { return "bytes"; });
        }
        // Reported after all three products are made, so a complete set of files alone does not
        // earn a list.
        if (fails) workshop.Report("a mistake");
    };

    Run(step);
    EXPECT_NO_THROW(engine::CheckInstall(out));
    const std::string list = engine::ReadFile(out + "/install.list").value_or("");
    // The 5 is the length of "bytes". The picture under rendered/ is made like the others but is
    // not installed, so it is left out.
    EXPECT_THAT(list, testing::AllOf(HasSubstr(" 5 resources/A.bytes\n"), HasSubstr(" 5 streaming/B.txt\n"),
                                     testing::Not(HasSubstr("rendered"))));
    fails = true;
    Run(step);
    // The list of the good run before must be gone too, or the check at start would accept a
    // failed bake.
    EXPECT_FALSE(engine::FileExists(out + "/install.list"));
}

TEST_F(Bake, ACharacterThatNoFontHasIsAMistake) {
    m_dataDir.Write("content/fonts/Font/Common/text.yaml",
                    "typefaces: [/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf]");
    m_dataDir.Write("content/templates/_kit/Hint.yaml", "Text:\n  text: 水弹💣\n");
    // The compiler resolves the escape here, so hint.cpp contains the emoji itself.
    m_dataDir.Write("src/ui/hint.cpp", "Show(\"好\U0001F600\");");
    EXPECT_THAT(Run(BakeFonts), ElementsAre(HasSubstr("Hint.yaml:2: error: no font has the character U+1F4A3"),
                                            HasSubstr("hint.cpp:1: error: no font has the character U+1F600")));

    m_dataDir.Write("content/fonts/Font/Common/text.yaml", "typefaces:\n  - missing.ttf");
    // Both emoji are still in the project, yet one error is expected: a bad font description is
    // reported without the missing characters.
    EXPECT_THAT(Run(BakeFonts), ElementsAre(HasSubstr("text.yaml:2: error: there is no typeface")));
    m_dataDir.Write("content/fonts/Font/Common/text.yaml", "weight: 1\nweight: 2");
    EXPECT_THAT(Run(BakeFonts), ElementsAre(HasSubstr("text.yaml:2: error: 'weight' is given twice")));
}

TEST_F(Bake, PiecesTakeParametersChildrenAndOverrides) {
    m_dataDir.Write("content/templates/_kit/Box.yaml", R"(
params: {width: 10, badge: false}
slot: Inside
size: [$width, $(width / 2 + 1)]
children:
  - {name: Inside, tag: plain}
  - {name: Badge, if: $badge}
)");
    // Children given by the user of a piece land in its slot, here Inside, and an override reaches
    // a named child of the piece.
    m_dataDir.Write("content/templates/Panel/Demo.yaml", R"(
use: _kit/Box
with: {width: 40}
override:
  Inside: {tag: fancy}
children:
  - {name: Pip$n, repeat: 2, position: [$(i * -3), 0]}
  - {name: $id, each: [{id: Left}, {id: Right}], use: _kit/Box, with: {badge: true}}
)");
    ASSERT_THAT(Run(BakeTemplates), IsEmpty());

    const engine::ObjectRef demo = engine::Resources().Load<engine::Template>("Panel/Demo")->Instantiate();
    EXPECT_EQ(demo->Name(), "Demo(Clone)");
    // The width given is 40 rather than the default 10, and the height follows from it: 40 / 2 + 1
    // = 21.
    EXPECT_EQ(demo->Size(), engine::Vec2(40, 21));
    EXPECT_EQ(demo->Find("Inside")->Tag(), "fancy");
    // In a repeat n counts from 1 and i from 0, so Pip2 has i = 1 and stands at 1 * -3.
    EXPECT_EQ(demo->Find("Inside/Pip2")->Position().x, -3);
    EXPECT_FALSE(demo->Find("Badge"));
    // The nested box turns its own badge on, while the outer one keeps the default and has none.
    EXPECT_TRUE(demo->Find("Inside/Right/Badge"));
}

TEST_F(Bake, TemplateMistakesNameFileLineAndReason) {
    m_dataDir.Write("content/templates/_Piece.yaml", "params: {size: 1}\n\nsize: $size\nAnimation: {loop: true}");
    const std::pair<const char*, const char*> kCases[] = {
        {"tag: a\nsise: 3", "A.yaml:2: error: unknown field 'sise'"},
        {"children:\n  - name: B\n    Imgae: {}", "A.yaml:3: error: unknown component 'Imgae'"},
        {"use: _Piece\nAnimation:\n  lop: 1", "A.yaml:3: error: unknown field 'lop'"},
        {"use: _Piece\nwith: {size: big}", "A.yaml:2: error: expected a list"},
        {"use: _Piece\nwith: {sise: 1}", "A.yaml:2: error: '_Piece' has no parameter 'sise'"},
        {"tag: a\nuse: Nothing", "A.yaml:2: error: the template 'Nothing' does not exist"},
        {"use: A", "A.yaml:1: error: 'A' uses itself"},
        {"tag: a\nsize: [1, 2\n", "A.yaml:3: error: "},
    };
    for (const auto& [source, message] : kCases) {
        m_dataDir.Write("content/templates/A.yaml", source);
        // ElementsAre with one matcher also demands that no second error follows from the first.
        EXPECT_THAT(Run(BakeTemplates), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Bake, PictureMistakesNameFileAndLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"<rect fill=\"url(#nowhere)\"/>", "A.svg:2: error: nothing defines '#nowhere'"},
        {"<g>\n</rect>", "A.svg:3: error: "},
    };
    for (const auto& [body, message] : kCases) {
        m_dataDir.Write(
            "content/art/A.svg",
            fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">\n{}</svg>", body));
        EXPECT_THAT(Run(BakeArt), ElementsAre(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake
