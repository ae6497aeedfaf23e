#include "engine/assets/install_list.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

/// Four readers take a quarter of the time of one when the files are in memory, and half when they are on the disk.
constexpr unsigned kMaxReaders = 4;

/// What each reader reads at a time.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;
/// Far more than the list of any install takes; a longer one is damaged, and is not read.
constexpr std::uintmax_t kMostListBytes = std::uintmax_t{16} << 20;

/// The last line: the CRC-32 of all the lines before it, so that a list that is cut short or altered is known as such.
constexpr std::string_view kEnd = "end ";

struct Entry {
    std::uint32_t crc = 0;
    std::size_t size = 0;
    std::string path;
};

std::uint32_t Crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string LineOf(const Entry& entry) { return fmt::format("{:08x} {} {}\n", entry.crc, entry.size, entry.path); }

template <class Number>
bool ReadNumber(std::string_view& text, Number& number, int base) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end == text.data() + text.size() || *end != ' ') return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

/// Nothing when the list is damaged.
std::optional<std::vector<Entry>> Parse(std::string_view list) {
    const std::size_t endLine = list.rfind(kEnd);
    if (endLine == std::string_view::npos || (endLine > 0 && list[endLine - 1] != '\n')) return std::nullopt;
    std::uint32_t crc = 0;
    std::string_view end = list.substr(endLine + kEnd.size());
    const auto [last, error] = std::from_chars(end.data(), end.data() + end.size(), crc, 16);
    if (error != std::errc() || std::string_view(last, end.data() + end.size()) != "\n") return std::nullopt;
    list = list.substr(0, endLine);
    if (Crc32(list) != crc) return std::nullopt;

    std::vector<Entry> entries;
    while (!list.empty()) {
        const std::size_t newline = list.find('\n');
        if (newline == std::string_view::npos) return std::nullopt;
        std::string_view line = list.substr(0, newline);
        list.remove_prefix(newline + 1);
        Entry& entry = entries.emplace_back();
        if (!ReadNumber(line, entry.crc, 16) || !ReadNumber(line, entry.size, 10) || line.empty()) return std::nullopt;
        entry.path = line;
    }
    return entries;
}

/// Nothing when there is no such file or it cannot be read, which `error` tells. Reads through a buffer rather than
/// mapping the file, which halves the time when the files are in memory. A file that is not `listedSize` long is not
/// read: its size is all that is told of it.
std::optional<Entry> Summarise(const std::string& installDir, const std::string& path, std::vector<char>& buffer,
                               std::error_code& error, std::optional<std::uintmax_t> listedSize = std::nullopt) {
    const File file = OpenToRead(installDir + "/" + path, error);
    if (!file) return std::nullopt;
    Entry entry{.path = path};
    struct stat status {};
    if (listedSize && fstat(fileno(file.get()), &status) == 0 &&
        static_cast<std::uintmax_t>(status.st_size) != *listedSize) {
        entry.size = static_cast<std::size_t>(status.st_size);
        return entry;
    }
    uLong crc = crc32_z(0, nullptr, 0);
    for (std::size_t count = buffer.size(); count == buffer.size();) {
        count = ReadFully(file.get(), buffer, error);
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(buffer.data()), count);
        entry.size += count;
    }
    if (error) return std::nullopt;
    entry.crc = static_cast<std::uint32_t>(crc);
    return entry;
}

/// What is wrong with a file, or with the machine that reads it.
struct Fault {
    std::string text;
    /// The same in the game's own language.
    std::string textForPlayer;
    /// False where the system refuses the file, for a while (short of descriptors or memory, or signals keep cutting
    /// its reads short) or for good (no access, a failing disk), which building the content again would not mend.
    bool isOfContent = true;
};

/// Empty when the file is as listed.
Fault Compare(const std::string& installDir, const Entry& listed, std::vector<char>& buffer) {
    std::error_code error;
    const std::optional<Entry> found = Summarise(installDir, listed.path, buffer, error, listed.size);
    if (!found) {
        // A file that the system refuses, for a while or for good, is no fault of the content.
        if (FaultOf(error) != FileFault::kAbsent) {
            return {fmt::format("cannot be read: {}", error.message()), fmt::format("无法读取（{}）", error.message()),
                    false};
        }
        return {"is missing or unreadable", "缺失或无法读取"};
    }
    if (found->size < listed.size) {
        return {fmt::format("is cut short: it has {} of its {} bytes", found->size, listed.size),
                fmt::format("不完整：只有 {} 字节，应有 {} 字节", found->size, listed.size)};
    }
    if (found->size != listed.size || found->crc != listed.crc) return {"is damaged", "已损坏"};
    return {};
}

[[noreturn]] void Fail(std::string_view what, std::string_view whatForPlayer, bool isOfContent = true) {
    if (!isOfContent) throw FatalError(std::string(what), fmt::format("{}。", whatForPlayer));
    throw FatalError(fmt::format("{}; build the game's content again", what),
                     fmt::format("{}，请重新构建游戏内容。", whatForPlayer));
}

}  // namespace

std::string DescribeInstall(const std::string& installDir, const std::vector<std::string>& files) {
    std::string list;
    std::vector<char> buffer(kBufferBytes);
    for (const std::string& file : files) {
        std::error_code error;
        const std::optional<Entry> entry = Summarise(installDir, file, buffer, error);
        if (!entry) throw std::runtime_error(fmt::format("{} cannot be read: {}", file, error.message()));
        list += LineOf(*entry);
    }
    return fmt::format("{}{}{:08x}\n", list, kEnd, Crc32(list));
}

void CheckInstall(const std::string& installDir) {
    const std::string listPath = installDir + "/" + std::string(kInstallListName);
    std::error_code error;
    const std::optional<std::string> list = ReadFile(listPath, kMostListBytes, error);
    // A list far too long is damaged. A list that the system will not give is no fault of the content, and building
    // it again would not mend it.
    if (!list && error != std::errc::file_too_large) {
        if (FaultOf(error) == FileFault::kAbsent) {
            Fail(fmt::format("The game's content is not installed: {} is missing", kInstallListName),
                 fmt::format("游戏内容尚未安装：缺少 {}", kInstallListName));
        }
        Fail(fmt::format("The game cannot read {}: {}", kInstallListName, error.message()),
             fmt::format("游戏无法读取 {}（{}）", kInstallListName, error.message()), false);
    }
    const std::optional<std::vector<Entry>> entries = list ? Parse(*list) : std::nullopt;
    if (!entries) {
        Fail(fmt::format("The list of the game's content, {}, is damaged", kInstallListName),
             fmt::format("游戏内容清单 {} 已损坏", kInstallListName));
    }

    // Each reader takes the next file; the first fault in the list's order is the one reported.
    std::vector<Fault> faults(entries->size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        std::vector<char> buffer(kBufferBytes);
        for (std::size_t i = next++; i < entries->size(); i = next++) {
            faults[i] = Compare(installDir, (*entries)[i], buffer);
        }
    };
    {
        std::vector<std::jthread> readers(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxReaders) - 1);
        try {
            for (std::jthread& reader : readers) reader = std::jthread(read);
        } catch (const std::system_error&) {
            // A machine that runs out of threads still reads the files, only on fewer of them.
        }
        read();
    }
    const auto fault = std::ranges::find_if(faults, [](const Fault& found) { return !found.text.empty(); });
    if (fault != faults.end()) {
        const Entry& entry = (*entries)[static_cast<std::size_t>(fault - faults.begin())];
        Fail(fmt::format("The content file {} {}", entry.path, fault->text),
             fmt::format("内容文件 {} {}", entry.path, fault->textForPlayer), fault->isOfContent);
    }
}

}  // namespace engine
