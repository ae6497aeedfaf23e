#pragma once

#include <memory>
#include <string>

#include "online/hotupdate/hotfix_tables.h"

/// The records of the side that builds bundles and writes the hot update's two tables.
namespace proDrav {

/// The first line of the version table.
struct ProInfo {
    std::string proName;
    int Version = 0;

    void Members(auto member) {
        member("proName", proName);
        member("Version", Version);
    }
};

/// Writer and reader share the resource table's row.
using ResData = hotupdate::HotfixResData;

/// One asset on its way into a bundle.
struct BuildInfo {
    /// Its source file, below the content folder.
    std::string assetPath;
    /// The path that the bake has given it among the resources.
    std::string ResPath;
    /// Its baked file.
    std::string FullPath;
    /// The bundle's name, and the asset's inside it.
    std::string Name;
    std::shared_ptr<const void> assetDatabase;
};

}  // namespace proDrav
