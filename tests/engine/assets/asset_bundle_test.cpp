/*
 * Packs files into bundles in memory, reads them back whole, damaged or oversized, and checks
 * which assets they give. Pack takes the files and the name of the main asset, which may be empty.
 * FromFile and FromMemory give null for a bundle they refuse, so a test looks at the bundle before
 * it asks for an asset.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/binary_asset.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

using AssetBundleTest = support::EngineTest;

TEST_F(AssetBundleTest, GivesItsOwnAssetsFirstAndThenTheResources) {
    const AssetBundle::Files files = {{"Gift.template", R"({"name": "Gift"})"}, {"Empty.bytes", ""}};
    const auto bundle = AssetBundle::FromFile(m_dataDir.Write("gift", AssetBundle::Pack(files, "Gift.template")));

    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->MainAsset<Template>()->Prototype().Name(), "Gift");
    // A main asset of another type is null, while a file of no bytes is still an asset.
    EXPECT_FALSE(bundle->MainAsset<BinaryAsset>());
    EXPECT_TRUE(bundle->Load<BinaryAsset>("Empty"));
    // The bundle has no such file, so the very same object as from the resources must come back.
    EXPECT_EQ(bundle->Load<Texture>("Kit/White"), Resources().Load<Texture>("Kit/White"));
    EXPECT_FALSE(AssetBundle::FromMemory(AssetBundle::Pack(files, ""))->HasMainAsset());
}

TEST_F(AssetBundleTest, DamageNeverYieldsOtherContent) {
    const std::string content = "The quick brown fox jumps over the lazy dog, and over the lazy dog again.";
    const std::string packed = AssetBundle::Pack({{"Text.bytes", content}}, "Text.bytes");

    for (std::size_t at = 0; at < packed.size(); ++at) {
        // Each cut, from no bytes to all but the last, must be refused outright.
        EXPECT_FALSE(AssetBundle::FromMemory(packed.substr(0, at))) << "cut at " << at;

        std::string damaged = packed;
        // Inverting turns over all eight bits, so the byte is sure to change. The bundle may then
        // be refused, lose its main asset or still give the exact text, but it must not give
        // another.
        damaged[at] = static_cast<char>(~damaged[at]);
        const auto bundle = AssetBundle::FromMemory(damaged);
        const auto text = bundle ? bundle->MainAsset<BinaryAsset>() : nullptr;
        EXPECT_TRUE(!text || text->bytes == content) << "flipped at " << at;
    }
}

TEST_F(AssetBundleTest, WithstandsHostileContent) {
    // One byte over the limit is enough to be refused.
    EXPECT_FALSE(
        AssetBundle::FromMemory(AssetBundle::Pack({{"Bomb", std::string(AssetBundle::kMaxBytes + 1, 0)}}, "")));

    // Half a million nested arrays would exhaust the stack of a parser that recurses without a
    // limit. The bundle itself opens, and only the template is refused.
    const std::string deep = R"({"a": )" + std::string(500'000, '[') + std::string(500'000, ']') + R"(, "name": "x"})";
    m_dataDir.Write("Save.bytes", "private");
    const auto bundle = AssetBundle::FromMemory(AssetBundle::Pack({{"Deep.template", deep}}, "Deep.template"));
    EXPECT_FALSE(bundle->MainAsset<Template>());
    // The file exists, and a name that the bundle lacks is looked up in the resources, so the
    // steps upwards must not lead out of their folder.
    EXPECT_FALSE(bundle->Load<BinaryAsset>("../../../../../../../.." + m_dataDir.Path() + "/Save"));
}

}  // namespace
