/*
 * Copies bundles one by one into the matching platform folder of the output, gathers a table row
 * for each, then writes the table and finally the version. A failed step throws before the version
 * is saved, and leaves the files already written in place.
 */
#include "pack/publish.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/host/run.h"
#include "engine/storage/json_record.h"
#include "framework/bundle_folders.h"
#include "online/packing/build_records.h"
#include "online/packing/version_handle.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using namespace proDrav;

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

void Write(const fs::path& file, std::string_view bytes) {
    Require(engine::WriteFileAtomically(file, bytes), "cannot write " + file.string());
}

// A folder that cannot be opened gives an empty range instead of throwing, so it ends in the same
// complaint as one without bundles. Sorting is needed because directory order is unspecified, and
// the table's rows follow this order.
std::vector<fs::path> BundlesIn(const fs::path& folder) {
    std::vector<fs::path> bundles;
    std::error_code missing;
    for (const fs::path& file : fs::directory_iterator(folder, missing)) {
        if (file.extension() == BundleFolders::kExtension) bundles.push_back(file);
    }
    Require(!bundles.empty(), "there are no bundles in " + folder.string());
    std::ranges::sort(bundles);
    return bundles;
}

}  // namespace

void Publish(const std::string& streamingDir, const std::string& outDir, int version) {
    // A server's folder is laid out like a streaming folder, which is where `SaveVersion` writes.
    const engine::Run run({.streamingDir = outDir});
    // When empty, bundles go straight from one given folder to the other.
    const fs::path platformFolder = BundleFolders::PlatformFolder().value_or("");

    std::vector<ResData> rows;
    for (const fs::path& file : BundlesIn(streamingDir / platformFolder)) {
        const std::optional<std::string> bytes = engine::ReadFile(file);
        if (!bytes) throw std::runtime_error("cannot read " + file.string());
        Write(outDir / platformFolder / file.filename(), *bytes);
        // Made from the bytes just written, not from a second read, so row and copy agree.
        rows.push_back(ResData::Describing(file.stem(), *bytes));
    }
    Write(fs::path(outDir) / hotupdate::strResInfoTxt, hotupdate::TableFile(engine::ToJson(rows)));
    Require(VersionHandle::SaveVersion(version, hotupdate::strCurProjectName), "cannot write the version");
}

}  // namespace pack
