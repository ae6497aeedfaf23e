#pragma once

#include <string>

namespace proDrav::VersionHandle {

/// Rewrites the first line of the version table in the streaming folder and keeps what follows it.
/// False, after a log line, when the file cannot be written.
bool SaveVersion(int version, std::string package);

}  // namespace proDrav::VersionHandle
