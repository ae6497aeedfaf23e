#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Saved records, each a whole file in the data folder that is saved in one unit with the stored preferences (see
/// `PrefsStore` and `SaveUnit`). Reads see a write at once, before the file itself is replaced. Main thread only.
namespace engine::RecordFiles {

/// The ending of every record's name. No other file of the data folder has it, and only a record is saved here.
inline constexpr std::string_view kExtension = ".json";

/// A record is a few kilobytes. A file far larger is none of ours, and would be slow or impossible to read whole.
inline constexpr std::uintmax_t kMostBytes = std::uintmax_t{16} << 20;

/// Also true for a file that cannot be looked at, since it may hold a record.
bool Exists(const std::string& path);
/// The bytes as last saved; a file larger than `kMostBytes` reads as empty, which is no record. Nothing when there is
/// no such file, and when the system refuses it twice, which is logged and saves nothing more of the run: whether
/// for a fault that passes (no descriptor or memory to spare, a network folder that does not answer) or for good (no
/// access, an input error), the file is no damage, and stays as it is.
std::optional<std::string> Read(const std::string& path);
/// `path` must name a record (a file directly in the data folder that ends in `kExtension`); another is refused
/// with a log line. `onSaved` runs on this thread once the file is safe on the disk, which is never when the save
/// fails for good.
void Write(const std::string& path, std::string_view bytes, std::function<void()> onSaved = {});

}  // namespace engine::RecordFiles
