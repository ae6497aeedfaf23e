#pragma once

#include <string>

namespace pack {

/// Makes `outDir` a content server's folder that offers the bundles of `streamingDir` as `version`. The version is
/// written last, so the folder may be served meanwhile. It makes a run of its own, and throws when it fails.
void Publish(const std::string& streamingDir, const std::string& outDir, int version);

}  // namespace pack
