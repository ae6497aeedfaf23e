#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two tables that describe a set of bundles. Each is JSON behind a byte-order mark.
namespace proDrav::hotupdate {

inline constexpr const char* strCurProjectName = "Morvat";
inline constexpr const char* strVersionTxt = "Version.txt";
inline constexpr const char* strResInfoTxt = "ResInfoJson.txt";
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct HotfixProInfo {
    int Version = 0;

    void Members(auto member) { member("Version", Version); }
};

/// One bundle.
struct HotfixResData {
    /// Bytes to one unit of `Size`.
    static constexpr std::size_t kSizeUnit = 128;

    static HotfixResData Describing(std::string name, std::string_view bytes);

    /// Whether these are the bytes that the row stands for.
    bool Matches(std::string_view bytes) const;
    /// The same for a file's, which is read a piece at a time.
    bool MatchesFile(const std::string& path) const;
    /// How long a download of the bundle may get: what the row claims, within what a bundle may hold.
    std::size_t SizeLimit() const;

    std::string Name;
    std::string Md5;
    int Size = 0;

    void Members(auto member) {
        member("Name", Name);
        member("Md5", Md5);
        member("Size", Size);
    }

    bool operator==(const HotfixResData&) const = default;
};

using ResTable = std::vector<HotfixResData>;

/// The bytes of a table's file, and back: the mark is dropped unread.
std::string TableFile(std::string_view text);
std::string_view TableText(std::string_view file);

/// The longest table that a content server may send.
inline constexpr std::size_t kMaxServerTableBytes = std::size_t{1} << 20;
/// As many rows as that holds of the shortest that a server can honestly send, each with the comma after it.
inline constexpr std::size_t kMaxServerRows =
    kMaxServerTableBytes /
    std::string_view(R"({"Name":"A","Md5":"0123456789abcdef0123456789abcdef","Size":0},)").size();

std::optional<int> ParseVersion(std::string_view text);
/// Names become file names, so one that is not plain makes the whole table unreadable.
std::optional<ResTable> ParseResTable(std::string_view text);
/// A server's table is also unreadable when it names a bundle twice, or has more than `kMaxServerRows` rows.
std::optional<ResTable> ParseServerResTable(std::string_view text);
/// The second row of a name that occurs before; null when there is none.
const HotfixResData* FindRepeatedName(const ResTable& rows);

/// The rows of `server` that `local` lacks or has with another digest.
ResTable Difference(const ResTable& server, const ResTable& local);
/// Stops at the largest int.
int TotalSize(const ResTable& rows);
/// What the update panel says about a total size.
std::string SizeText(int size);

}  // namespace proDrav::hotupdate
