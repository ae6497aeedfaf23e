#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file reading and writing. Bytes travel as `std::string`. Usable from any thread.
namespace engine {

bool FileExists(const std::string& path);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
/// An open file that closes itself.
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Makes the file's folder and opens the file anew for writing. Null when either fails, and when the name holds
/// anything but a plain file: a link, a pipe or a device.
File CreateFile(const std::string& path);

/// Opens a plain file for reading without waiting: a pipe under the name would hold the open until something writes
/// to it. Null for anything else, with `std::errc::is_a_directory` for a folder and `std::errc::not_supported` for
/// any other entry that is no file, or what the system reported.
File OpenToRead(const std::string& path, std::error_code& error);

/// Reads from `file` until `buffer` is full or the file ends, and gives the count of bytes read. A read that a signal
/// cuts short is tried again, but `kMostInterruptions` in a row that let nothing through fail it: a signal that never
/// lets a read through would otherwise hold the caller for ever. Fewer bytes than the buffer holds mean the end, or a
/// failure that `error` then tells.
std::size_t ReadFully(std::FILE* file, std::span<char> buffer, std::error_code& error);
inline constexpr int kMostInterruptions = 100;

/// Nothing when the file is missing, unreadable or larger than `mostBytes`, which is then not read at all.
std::optional<std::string> ReadFile(const std::string& path,
                                    std::uintmax_t mostBytes = std::numeric_limits<std::uintmax_t>::max());
/// The same, telling why there is nothing: `std::errc::no_such_file_or_directory` for a missing file,
/// `std::errc::file_too_large` for one larger than `mostBytes`, or what the system reported.
std::optional<std::string> ReadFile(const std::string& path, std::uintmax_t mostBytes, std::error_code& error);

/// What a failed call on a file tells of the file.
enum class FileFault {
    /// No file stands under the name: nothing does, or a folder or another entry that is no file, or a file stands
    /// where a folder on the way to it would.
    kAbsent,
    /// A fault of the moment, which says nothing of the file: the process or the system short of descriptors or
    /// memory, signals that cut the call short, or a folder on a network that does not answer now.
    kPassing,
    /// The system refuses the file, and would again: no access, a failing disk, a link that loops.
    kLasting,
};
FileFault FaultOf(const std::error_code& error);
/// Whether the system reported one of `values`.
bool IsErrno(const std::error_code& error, std::initializer_list<int> values);
/// A folder on a network that does not answer, which is passing; each try waits for the network's own time-out.
bool IsOfNetwork(const std::error_code& error);

/// Creates the folder, writes a temporary file, flushes it and renames it over `path`: a kill or a full disk
/// leaves the old file or the new one, never half of one. A failure is logged and gives false.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
/// The same without waiting for the disk: once it returns, the new file outlives a kill of the process, but only
/// `SyncFile` makes it outlive a power cut.
bool ReplaceFile(const std::string& path, std::string_view bytes);
/// The same, telling why it failed.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::error_code& error);
/// Waits until the bytes of the file are on the disk. A file that is gone needs nothing; any other failure, and an
/// entry that is no plain file, is logged and gives false.
bool SyncFile(const std::string& path);
/// The same, telling why it failed.
bool SyncFile(const std::string& path, std::error_code& error);
/// Puts a finished `file` in the place of `path` as `WriteFileAtomically` puts its temporary one: flushed to the
/// disk, then renamed over it. A failure is logged and gives false.
bool MoveFileAtomically(const std::string& file, const std::string& path);

/// Renames a damaged file to a free name beside it, so that it can still be rescued by hand.
bool SetFileAside(const std::string& path);

}  // namespace engine
