#include "engine/assets/asset_bundle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

// Every bundle has this entry. It holds the file name of the main asset.
constexpr const char* kManifest = "_main";

// Assets load what they refer to recursively, so the file count also bounds the stack.
constexpr zip_int64_t kMaxFiles = 512;

// Zip stores local time; one fixed local date keeps a bundle's digest the same in every time zone.
constexpr DateTime kEntryDate{2020, 1, 1, 12};

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Source SourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

Archive Open(const Source& source, int flags) {
    Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, &zip_discard);
    if (archive) zip_source_keep(source.get());  // The archive has taken over the caller's reference.
    return archive;
}

std::optional<std::string> Unpack(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes(entry.size, '\0');
    // The checksum is only tested by a read at the end, which also finds an entry longer than it claims.
    char beyond = 0;
    const bool isWhole = zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                         zip_fread(file.get(), &beyond, 1) == 0;
    return isWhole ? std::optional(std::move(bytes)) : std::nullopt;
}

/// Reads the entry a piece at a time, as far as it goes, and drops what it read.
bool IsWhole(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    if (!file) return false;
    std::string piece(std::size_t{1} << 16, '\0');
    zip_uint64_t length = 0;
    for (zip_int64_t read = 0; length <= entry.size; length += static_cast<zip_uint64_t>(read)) {
        read = zip_fread(file.get(), piece.data(), piece.size());
        if (read <= 0) return read == 0 && length == entry.size;
    }
    return false;
}

/// What the entries of an archive would unpack to, as each claims; nothing when they are too many or too large.
std::optional<std::vector<zip_stat_t>> EntriesOf(zip_t* archive) {
    const zip_int64_t count = archive ? zip_get_num_entries(archive, 0) : 0;
    if (count > kMaxFiles) return std::nullopt;
    std::vector<zip_stat_t> entries(static_cast<std::size_t>(count));
    zip_uint64_t room = AssetBundle::kMaxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t& entry = entries[static_cast<std::size_t>(index)];
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &entry) != 0 || entry.size > room) {
            return std::nullopt;
        }
        room -= entry.size;
    }
    return entries;
}

void Check(bool hasWorked) {
    if (!hasWorked) throw std::runtime_error("Cannot pack the bundle");
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    Source source = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0);
    std::ignore = source.release();
    Check(zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryDate.ToUnixSeconds(), 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0);
    std::string bytes(stat.size, '\0');
    Check(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes) && zip_source_close(source) == 0);
    return bytes;
}

}  // namespace

AssetBundle::AssetBundle(Files files)
    : AssetStore(&Resources()), m_files(std::move(files)), m_mainFile(m_files[kManifest]) {}

std::shared_ptr<AssetBundle> AssetBundle::FromMemory(std::string_view bytes) {
    const Source source = SourceOver(bytes);
    const Archive archive = Open(source, ZIP_RDONLY);
    const std::optional<std::vector<zip_stat_t>> entries = EntriesOf(archive.get());
    if (!entries) return nullptr;

    Files files;
    for (const zip_stat_t& entry : *entries) {
        std::optional<std::string> content = Unpack(archive.get(), entry);
        if (!content) return nullptr;
        files[entry.name] = std::move(*content);
    }
    return files.contains(kManifest) ? std::make_shared<AssetBundle>(std::move(files)) : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::FromFile(const std::string& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? FromMemory(*bytes) : nullptr;
}

bool AssetBundle::IsBundleFile(const std::string& path) {
    const Archive archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr), &zip_discard);
    const std::optional<std::vector<zip_stat_t>> entries = EntriesOf(archive.get());
    const auto isManifest = [](const zip_stat_t& entry) { return std::string_view(entry.name) == kManifest; };
    return entries && std::ranges::any_of(*entries, isManifest) &&
           std::ranges::all_of(*entries, [&](const zip_stat_t& entry) { return IsWhole(archive.get(), entry); });
}

std::string AssetBundle::Pack(Files files, const std::string& mainFile) {
    files[kManifest] = mainFile;
    const Source packed = SourceOver({});
    Archive archive = Open(packed, ZIP_TRUNCATE);
    Check(archive != nullptr);
    for (const auto& [name, bytes] : files) AddEntry(archive.get(), name, bytes);
    Check(zip_close(archive.get()) == 0);
    std::ignore = archive.release();
    return ReadAll(packed.get());
}

std::optional<Blob> AssetBundle::Read(const std::string& file) const {
    const auto found = m_files.find(file);
    return found == m_files.end() ? std::nullopt : std::optional<Blob>(found->second);
}

}  // namespace engine
