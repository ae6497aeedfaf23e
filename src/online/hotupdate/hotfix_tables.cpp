#include "online/hotupdate/hotfix_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>

#include "engine/assets/asset_bundle.h"
#include "engine/core/md5.h"
#include "engine/storage/json_record.h"
#include "online/packing/md5_manager.h"

namespace proDrav::hotupdate {
namespace {

std::string DigestOf(std::string_view bytes) { return MD5Manager::FormatMD5(engine::Md5(bytes)); }

bool IsDigest(std::string_view digest, const std::string& expected) {
    return std::ranges::equal(digest, expected, {}, {}, [](unsigned char c) { return std::tolower(c); });
}

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7f'; };
    return !name.empty() && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace

HotfixResData HotfixResData::Describing(std::string name, std::string_view bytes) {
    return {std::move(name), DigestOf(bytes), static_cast<int>((bytes.size() + kSizeUnit - 1) / kSizeUnit)};
}

bool HotfixResData::Matches(std::string_view bytes) const { return IsDigest(DigestOf(bytes), Md5); }

bool HotfixResData::MatchesFile(const std::string& path) const {
    const std::optional<std::string> digest = MD5Manager::BuildFileMd5(path);
    return digest && IsDigest(*digest, Md5);
}

std::size_t HotfixResData::SizeLimit() const {
    const std::size_t claimed = static_cast<std::size_t>(std::max(Size, 0)) * kSizeUnit;
    return std::min(claimed, engine::AssetBundle::kMaxBytes);
}

std::string TableFile(std::string_view text) { return std::string(kByteOrderMark).append(text); }

std::string_view TableText(std::string_view file) { return file.substr(std::min(file.size(), kByteOrderMark.size())); }

std::optional<int> ParseVersion(std::string_view text) {
    auto info = engine::FromJson<HotfixProInfo>(text);
    // The lines after the first may hold any remark.
    if (!info) info = engine::FromJson<HotfixProInfo>(text.substr(0, text.find_first_of("\r\n")));
    return info ? std::optional(info->Version) : std::nullopt;
}

std::optional<ResTable> ParseResTable(std::string_view text) {
    std::optional<ResTable> table = engine::FromJson<ResTable>(text);
    if (table && !std::ranges::all_of(*table, IsPlainFileName, &HotfixResData::Name)) return std::nullopt;
    return table;
}

std::optional<ResTable> ParseServerResTable(std::string_view text) {
    std::optional<ResTable> table = ParseResTable(text);
    if (table && (table->size() > kMaxServerRows || FindRepeatedName(*table))) return std::nullopt;
    return table;
}

const HotfixResData* FindRepeatedName(const ResTable& rows) {
    std::set<std::string_view> names;
    for (const HotfixResData& row : rows) {
        if (!names.insert(row.Name).second) return &row;
    }
    return nullptr;
}

ResTable Difference(const ResTable& server, const ResTable& local) {
    std::map<std::string_view, std::string_view> localDigests;
    for (const HotfixResData& row : local) localDigests[row.Name] = row.Md5;

    ResTable difference;
    for (const HotfixResData& row : server) {
        const auto held = localDigests.find(row.Name);
        if (held == localDigests.end() || held->second != row.Md5) difference.push_back(row);
    }
    return difference;
}

int TotalSize(const ResTable& rows) {
    int total = 0;
    for (const HotfixResData& row : rows) total += std::clamp(row.Size, 0, std::numeric_limits<int>::max() - total);
    return total;
}

std::string SizeText(int size) {
    constexpr int kUnitsPerKilobyte = 1024 / HotfixResData::kSizeUnit;
    constexpr int kMegabyte = 1024;
    constexpr int kGigabyte = 1024 * 1024;

    const int kilobytes = size / kUnitsPerKilobyte;
    if (kilobytes < kMegabyte) return fmt::format("{}KB", kilobytes);
    if (kilobytes < kGigabyte / 2)
        return fmt::format("本次更新共需要更新内容：{:.1f}MB", double(kilobytes) / kMegabyte);
    return fmt::format("{:.2f}GB", double(kilobytes) / kGigabyte);
}

}  // namespace proDrav::hotupdate
