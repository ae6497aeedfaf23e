#include "bake/tables/bake_tables.h"

#include <fmt/core.h>

#include "bake/tables/compile_tables.h"
#include "bake/workshop.h"
#include "data/tables/table_format.h"
#include "engine/assets/binary_asset.h"

namespace bake {

// The tables check one another and take milliseconds in all, so they are simply compiled every time.
void BakeTables(Workshop& workshop) {
    const auto read = [&](const std::string& path) {
        const Path file = workshop.ContentDir() / "tables" / path;
        return tables::SourceText{file.string(), ReadSource(file)};
    };
    for (const auto& [name, bytes] : tables::CompileTables(read)) {
        workshop.Put(fmt::format("resources/{}{}{}", proDrav::kTableFolder, name, engine::BinaryAsset::kExtension),
                     bytes);
    }
}

}  // namespace bake
