#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The list of the content that an install holds, file by file with its size and CRC-32. The bake writes it beside its
/// products and the game compares the install with it at start, so that a file that is missing, cut short or altered
/// is one clear message before the title instead of a fault in the middle of a session. CRC-32 finds damage, not a
/// forger, who could rewrite the list as well. Usable from any thread.
namespace engine {

/// The list's file name in the install folder.
inline constexpr std::string_view kInstallListName = "install.list";

/// The list of `files`, paths relative to `installDir` with '/' between folders, as they are now.
/// Throws std::runtime_error when one of them cannot be read.
std::string DescribeInstall(const std::string& installDir, const std::vector<std::string>& files);

/// Reads every listed file of `installDir` and throws `FatalError` naming the first that is not as listed, or the
/// list when it is missing or damaged. Files that the list does not name are no concern of it.
void CheckInstall(const std::string& installDir);

}  // namespace engine
