/*
 * Packs the template baked from each source below "templates/Bundles", together with the files its
 * loading pulls in, and puts the result in the streaming folder. Every bundle adds a row to a
 * table of resources, which is written once the loop is done, followed by the version from
 * package.yaml.
 */
#include "bake/package/bake_package.h"

#include "bake/source_node.h"
#include "bake/workshop.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/text.h"
#include "engine/scene/template.h"
#include "engine/storage/json_record.h"
#include "framework/bundle_folders.h"
#include "online/packing/build_records.h"

namespace bake {
namespace {

using namespace proDrav;
using engine::AssetBundle;

const std::string kStreamingDir = "streaming/";

/// Finds out which files belong in a bundle by watching its asset load. Whatever lies outside "Bundles/" is left to
/// the game's resources, so only a bundled picture ever asks this store for an atlas page.
class Gatherer final : public engine::AssetStore {
public:
    explicit Gatherer(AssetBundle::Files& files) : AssetStore(&engine::Resources()), m_files(files) {}

    std::optional<engine::Blob> Read(const std::string& file) const override {
        if (!file.starts_with("Bundles/") && !file.starts_with("Atlas/")) return std::nullopt;
        std::optional<engine::Blob> bytes = engine::Resources().Read(file);
        // The key is the path as it was asked for, so a second read of a file replaces its entry,
        // and a file that was not found leaves none.
        if (bytes) m_files[file] = *bytes;
        return bytes;
    }

private:
    AssetBundle::Files& m_files;
};

BuildInfo Pick(const Workshop& workshop, const Path& source) {
    const std::string resPath = workshop.ResourcePath(source);
    // ResPath has no extension, as Bundle() adds it. FullPath uses concat because append would put
    // a separator before the extension.
    return {.assetPath = source,
            .ResPath = resPath,
            .FullPath = (workshop.ResourceDir() / resPath).concat(engine::Template::kExtension),
            .Name = source.stem()};
}

std::string Bundle(BuildInfo asset) {
    AssetBundle::Files files;
    Gatherer gatherer(files);
    asset.assetDatabase = gatherer.Load<engine::Template>(asset.ResPath);
    if (!asset.assetDatabase) throw ContentError(asset.assetPath, 1, "cannot be bundled");

    // Loaders ask for the main asset by the bundle's name.
    const std::string extension(engine::Template::kExtension);
    // Loading has recorded the template under its whole resource path. That entry goes, so that
    // the template is packed once, under the short name that Pack() is also given.
    files.erase(asset.ResPath + extension);
    files[asset.Name + extension] = ReadSource(asset.FullPath);
    return AssetBundle::Pack(std::move(files), asset.Name + extension);
}

int ReadVersion(const Path& file) {
    const SourceNode package = SourceNode::Load(file);
    package.AllowOnly({"version"});
    // Text that is no whole number turns into 0 and so fails the same test as 0 or -3. A missing
    // field already fails in Text().
    const int version = engine::ParseInt(package["version"].Text()).value_or(0);
    if (version < 1) package["version"].Fail("the version is a whole number from 1 on");
    return version;
}

}  // namespace

void BakePackage(Workshop& workshop) {
    std::vector<ResData> rows;
    for (const Path& source : workshop.Sources("templates/Bundles", ".yaml")) {
        const BuildInfo asset = Pick(workshop, source);
        std::string bundle = Bundle(asset);
        // The row has to be made before Put(), which is handed the bytes by move.
        rows.push_back(ResData::Describing(asset.Name, bundle));
        workshop.Put(kStreamingDir + BundleFolders::BundleIn(BundleFolders::PlatformFolder(), asset.Name),
                     std::move(bundle));
    }
    ProInfo info{hotupdate::strCurProjectName, ReadVersion(workshop.ContentDir() / "package.yaml")};
    workshop.Put(kStreamingDir + hotupdate::strResInfoTxt, hotupdate::TableFile(engine::ToJson(rows)));
    workshop.Put(kStreamingDir + hotupdate::strVersionTxt, hotupdate::TableFile(engine::ToJson(info)));
}

}  // namespace bake
