/*
 * Each test here writes its own resources, bundles or pictures and then asks the managers and the
 * bundle loader for them, checking both what comes back and what is logged when nothing can. The
 * fixture starts a fresh loader on the game's main component before each test. Synchronous loads
 * are checked at once, while asynchronous ones need Settle() to step frames until the answers are
 * in. Several tests restart the whole game to see which damaged files stop it. Log counts run on
 * through a test, so later checks include what earlier steps logged.
 */
#include <gmock/gmock.h>

#include "engine/assets/install_list.h"
#include "engine/core/files.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "framework/ab_handle.h"
#include "framework/main_manager.h"
#include "framework/picture_handle.h"
#include "framework/res_manager.h"
#include "framework/tools_manager.h"
#include "support/bare_game_test.h"
#include "support/loopback_server.h"
#include "support/near.h"

namespace proDrav {
namespace {

using engine::AssetBundle;
using engine::RawImage;
using engine::TexturePtr;
using engine::Unowned;
using testing::ElementsAre;

// It serves both as a plain resource and as a bundle's template. The six-digit #ff0000 must read
// back as kRed, with an alpha of 1.
constexpr const char* kRedMaterial = R"({"name": "Test", "Card": {"colors": {"_Color": "#ff0000"}}})";
constexpr Color kRed{1, 0, 0, 1};

/// Test pictures are told apart by their width.
std::string Png(int width) { return engine::Bitmap(width, 1, {1, 2, 3, 255}).EncodePng(); }
// A missing picture gives 0, which no test picture is wide, so a failed load shows up as a wrong
// width and not as a crash.
float WidthOf(const TexturePtr& picture) { return picture ? picture->Size().x : 0; }

// A texture needs two files: the page with the PNG bytes and a JSON that cuts a rectangle out of
// it. Here the rectangle covers the whole page, so "Skin" with width 9 gives rect [0, 0, 9, 1] and
// size [9, 1]. The doubled braces are fmt's escape for literal ones.
AssetBundle::Files TextureFiles(const std::string& path, int width) {
    return {{path + std::string(engine::TexturePage::kExtension), Png(width)},
            {path + ".texture",
             fmt::format(R"({{"page": "{0}", "rect": [0, 0, {1}, 1], "size": [{1}, 1]}})", path, width)}};
}

class Loaders : public support::BareGameTest {
protected:
    // The base setup has to come first, because StartHandle is given Main().Com.
    void SetUp() override {
        BareGameTest::SetUp();
        StartHandle(m_loader, Main().Com);
    }

    void AddTexture(const std::string& path, int width) {
        for (const auto& [file, bytes] : TextureFiles(path, width)) AddResource(file, bytes);
    }

    // The bundle goes into the persistent bundle folder as name + ".assetbundle", which is where
    // the loader finds it. An empty mainFile packs a bundle that names no main asset, as the
    // "Skin" test does.
    static void AddBundle(const std::string& name, AssetBundle::Files files, const std::string& mainFile) {
        engine::WriteFileAtomically(*MainManager::GetWritePersistentABPath() + name + ".assetbundle",
                                    AssetBundle::Pack(std::move(files), mainFile));
    }

    static void AddTemplateBundle(const std::string& name, const std::string& json = R"({"name": "Thing"})") {
        AddBundle(name, {{name + ".template", json}}, name + ".template");
    }

    // The three extra frames leave room for work that follows an answer, such as the callbacks
    // that put a picture in place.
    void Settle() {
        support::StepUntilAnswered([this] { Step(); });
        Step(3);
    }

    std::unique_ptr<ABHandle> m_loader;
};

TEST_F(Loaders, FixedPathsGiveTheirKindOrNothing) {
    AddResource("LV/Lv_3.template", R"({"name": "Level"})");
    AddResource("Material/QiuKuang_2.template", kRedMaterial);
    // This file exists but holds nothing, which must be told apart from a file that isn't there.
    AddResource("Empty.bytes", "");
    // The widths are 10, 11 and 12, so index 2 giving 12 below proves that the pictures come in
    // order.
    for (int i = 0; i < 3; ++i) AddTexture("UI/KWPF_Packs/" + std::to_string(i), 10 + i);
    AddTexture("UI/ToolTj/0", 7);
    const ResManager& res = ResManager::Instance();

    EXPECT_EQ(res.LoadLv(3)->Prototype().Name(), "Level");
    EXPECT_FALSE(res.LoadLv(4) || res.LoadToolSprits(1) || res.LoadToolSprits(-1));
    EXPECT_EQ(WidthOf(res.LoadToolSprits(0)), 7);
    ASSERT_EQ(res.LoadPackSprits().size(), 3U);
    EXPECT_EQ(WidthOf(res.LoadPackSprits()[2]), 12);

    // The loaded material is turned blue and then loaded again. It must still be red, so a
    // caller's change may not reach the next load.
    Tools().ResourcesLoadMaterial("Material/QiuKuang_2")->SetColor("_Color", {0, 0, 1, 1});
    EXPECT_EQ(res.LoadQiuKuangMaterial(2)->GetColor("_Color"), kRed);
    // Lv_3 exists, but only as a template without a Card, so it gives neither a material nor a
    // texture.
    EXPECT_FALSE(Tools().ResourcesLoadMaterial("LV/Lv_3") || Tools().ResourcesLoadTexture("LV/Lv_3"));

    // The left operand runs first, which fixes the order of the log below: two lines for the
    // missing file, then one for the empty file.
    EXPECT_FALSE(res.LoadDataConfig("Missing") || res.LoadDataConfig("Empty"));
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                ElementsAre("Cannot find data config, path: Missing", "Cannot find data in path: Missing",
                            "Cannot find data in path: Empty"));
}

TEST_F(Loaders, BundlesLoadAtOnceByTheLastPartOfAPath) {
    // This fails before the bundle is written and the same name loads afterwards, so a failed
    // attempt must not be remembered.
    EXPECT_FALSE(m_loader->ABLoad("Thing", {}, {}, nullptr));
    AddTemplateBundle("Thing");
    AddTemplateBundle("Paint", kRedMaterial);
    AddBundle("Skin", TextureFiles("Skin", 9), "");

    // Only "Thing" counts for finding the bundle; the folders before it are dropped.
    EXPECT_TRUE(support::Near(m_loader->ABLoad("Any/Folder/Thing", {1, 2, 3}, {}, nullptr)->Position(), {1, 2, 3}));
    EXPECT_EQ(m_loader->ABLoadMaterial("Paint")->GetColor("_Color"), kRed);
    EXPECT_EQ(WidthOf(m_loader->ABLoadTexture("Skin")), 9);
    // The bundle is there, but it holds a template and no texture.
    EXPECT_FALSE(m_loader->ABLoadTexture("Thing"));

    AddTemplateBundle("PanelX");
    // The level chooses the parent: Tips has an object of its own, while a Window panel hangs
    // directly on the canvas.
    EXPECT_EQ(m_loader->ABLoadPanel("PanelX", panelLevel::Tips)->Parent()->Name(), "Tips");
    EXPECT_EQ(m_loader->ABLoadPanel("PanelX", panelLevel::Window)->Parent()->Name(), "Canvas");
    EXPECT_EQ(Logged("加载地址:"), 1);
}

TEST_F(Loaders, OnlyTheRequestThatStartsAFetchHearsOfIt) {
    AddTemplateBundle("Thing");
    std::string heard;
    // Each callback adds its own mark, or '?' if it is handed nothing, so the string records who
    // was called, in what order and with what. An 'x' marks a callback that must never run.
    const auto note = [&](char mark) {
        return Unowned([&heard, mark](const ObjectRef& made) { heard += made ? mark : '?'; });
    };

    m_loader->ABLoadObjAsync("Thing", {}, {}, nullptr, note('a'));
    // The first request for "Thing" is still under way, so this one is dropped without an answer.
    m_loader->ABLoadObjAsync("Thing", {}, {}, nullptr, note('x'));
    m_loader->ABLoadPanelAsync("Missing", note('x'), panelLevel::Normal);
    // No callback may run inside the request itself while the bundle still has to be fetched.
    EXPECT_EQ(heard, "");
    Settle();
    // The bundle is now loaded, so these two requests answer before they return and need no
    // further Settle(). The second finds no texture and is called with null, which adds the 'c'.
    m_loader->ABLoadPanelAsync("Folder/Thing", note('b'), panelLevel::Normal);
    m_loader->ABLoadAnyAsync<engine::Texture>("Thing",
                                              Unowned([&](const TexturePtr& other) { heard += other ? 'x' : 'c'; }));

    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(Logged("UIManager __CreateBundlePanel :Missing is not find"), 1);
}

TEST_F(Loaders, ABundleThatWouldHarmTheGameFailsToOpen) {
    // One child here and 5000 from the loop make 5001, a number the loader must refuse.
    std::string crowd = R"({"name": "A"})";
    for (int i = 0; i < 5000; ++i) crowd += R"(, {"name": "A"})";
    // Each entry is spliced into an otherwise good template and must make it fail alone: two
    // game-wide components, a dropdown with empty part names, too many children, and JSON that
    // never closes.
    const std::string members[] = {
        R"("MainMono": {})",
        R"("NetMono": {})",
        R"("Dropdown": {"options": ["a", "b"], "list": "", "item": ""})",
        R"("children": [)" + crowd + "]",
        R"("unclosed": [)",
    };
    int count = 0;
    for (const std::string& member : members) {
        const std::string name = std::to_string(++count);
        AddTemplateBundle(name, R"({"name": "Hostile", )" + member + "}");
        ASSERT_FALSE(m_loader->ABLoad(name, {}, {}, nullptr)) << name;
        // A failed fetch doesn't call back with null; it doesn't call back at all.
        m_loader->ABLoadObjAsync(name, {}, {}, nullptr, [](const ObjectRef&) { ADD_FAILURE(); });
        Settle();
        // Each bundle is tried twice, yet the running total may grow by one only: 1 after the
        // first bundle, 5 after the last.
        EXPECT_EQ(Logged("加载资源出错:"), count);
    }
}

TEST_F(Loaders, ADamagedTableEndsTheStartWithItsNameThoughNoneUsesItBeforeAMatch) {
    for (const char* table : {"PatternShop", "MapGreateData", "PatternStandardInfo", "PatternPersonalInfo",
                              "PropsGenerate", "DataConfig_WeaponData"}) {
        const std::string file = fmt::format("TabrixDataBaseBin/{}.bytes", table);
        // The good bytes are put back after each round, so the next start can fail only because of
        // its own table.
        const std::string good = *engine::ReadFile(m_settings.resourceDir + "/" + file);
        AddResource(file, "damaged");
        EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(table)));
        AddResource(file, good);
    }
}

TEST_F(Loaders, AnInstallWhoseFileIsNotAsTheBakeListedItEndsTheStartWithItsName) {
    const support::TempDir install;
    install.Write("resources/Probe.bytes", "probe");
    install.Write(std::string(engine::kInstallListName),
                  engine::DescribeInstall(install.Path(), {"resources/Probe.bytes"}));
    m_settings.installDir = install.Path();
    // An untouched install must start without throwing, otherwise the failure below would prove
    // nothing.
    Restart();

    // The list still describes five bytes while the file now has four, hence "cut short".
    install.Write("resources/Probe.bytes", "prob");
    EXPECT_THAT([this] { Restart(); },
                testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr("resources/Probe.bytes is cut short")));
}

TEST_F(Loaders, AHousePictureIsTheShippedOneTheSavedOneOrTheFallBack) {
    AddTexture("Default/6666667", 4);
    AddTexture("LobbyPicture/house5", 5);
    AddTexture("LobbyPicture/house37", 37);
    // House 5 now has both a shipped and a saved picture, house 6 only a saved one.
    for (const int saved : {5, 6}) Tools().Pictures().SaveScreenshot(saved);
    const auto captured = static_cast<float>(Main().Com->m_renGet->Width());

    // The shipped picture wins for 5, the saved one serves 6, and 7 has neither and gets the
    // fall-back of width 4. House 37 gets the fall-back too, although a picture of that name is
    // shipped. The first pair is spelled out so that the braced ones take its type.
    for (const auto& [index, width] : {std::pair{5, 5.0f}, {6, captured}, {7, 4.0f}, {37, 4.0f}}) {
        const Ref<RawImage> raw = Build(R"({"name": "Test", "RawImage": {}})")->Get<RawImage>();
        Tools().GetPictrue(index, raw);
        Settle();
        EXPECT_EQ(WidthOf(raw->GetTexture()), width) << index;
    }
}

TEST_F(Loaders, SavedPicturesReadBackAndFailuresAreOnlyLogged) {
    const TexturePtr win = Tools().Pictures().SaveWinScreenshot();
    const Ref<RawImage> raw = Build(R"({"name": "Test", "RawImage": {}})")->Get<RawImage>();
    const ObjectRef gone = Build(R"({"name": "Test", "RawImage": {}})");
    Main().GetWinPictrue(raw);
    Main().GetWinPictrue(gone->Get<RawImage>());
    // The target is destroyed while its picture is still being read, so the late answer must cope
    // with a picture that is gone.
    gone->Destroy();
    Settle();
    EXPECT_EQ(raw->GetTexture()->EncodePng(), win->EncodePng());

    Tools().SavePictrue(*engine::Texture::FromFileBytes(Png(8)), "Mine");
    // The size passed in doesn't scale the result: the picture keeps its width of 8.
    EXPECT_EQ(WidthOf(Tools().ReadPictrue("Mine", {2, 2})), 8);
    EXPECT_FALSE(Tools().ReadPictrue("Missing", {2, 2}));
    EXPECT_TRUE(TakeLog(engine::LogLevel::Error).empty());

    // Twenty bytes of a PNG are too few to decode. The name shows that ReadPictrue adds ".jpg"
    // itself.
    m_dataDir.Write("Torn.jpg", Png(8).substr(0, 20));
    EXPECT_FALSE(Tools().ReadPictrue("Torn", {2, 2}));
    // "Torn.jpg" is a file, so nothing can be written below it. This failure and the torn read
    // make the two errors.
    Tools().SavePictrue(*win, "Torn.jpg/BelowAFile");
    EXPECT_EQ(TakeLog(engine::LogLevel::Error).size(), 2U);
}

TEST_F(Loaders, PicturesComeFromTheWeb) {
    support::LoopbackServer server;
    server.Set("/ok", support::LoopbackServer::Answer{Png(20)});
    // The 404 answer carries a valid picture as well, so the test can tell who looks at the status
    // and who only at the body.
    server.Set("/error", support::LoopbackServer::Answer{Png(30), 404});
    const ObjectRef good = Build(R"({"name": "Test", "active": false, "Image": {}, "Button": {}})");
    const ObjectRef bad = good->Clone();
    const Ref<RawImage> raw = Build(R"({"name": "Test", "RawImage": {}})")->Get<RawImage>();

    // Both buttons start inactive. Only a successful answer may show one, and it then takes the
    // picture's width of 20.
    Main().CheckSDKButtonCoroutine(good->Get<engine::Button>(), server.Url() + "/ok");
    Main().CheckSDKButtonCoroutine(bad->Get<engine::Button>(), server.Url() + "/error");
    Main().Com->ReadNetImage2(server.Url() + "/error", {1, 1}, raw);
    Settle();

    EXPECT_TRUE(good->IsActive());
    EXPECT_EQ(good->Size().x, 20);
    EXPECT_FALSE(bad->IsActive());
    // Unlike the buttons, ReadNetImage2 shows the picture of a 404 answer.
    EXPECT_EQ(WidthOf(raw->GetTexture()), 30);
}

}  // namespace
}  // namespace proDrav
