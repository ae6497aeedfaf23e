#include "engine/core/settings.h"

#include <fmt/core.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "build_settings.h"
#include "engine/core/guard.h"
#include "engine/core/run_local.h"
#include "engine/core/text.h"
#include "engine/core/user_account.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

std::string Variable(const char* name, std::string_view fallback = {}) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

/// The account's home: HOME where it is an absolute path, and otherwise the home that the user database holds for
/// the account. A service, a cron job or an empty environment starts the game without HOME, and a relative one counts
/// for none, as a relative data home does.
std::string Home() {
    std::string home = Variable("HOME");
    if (fs::path(home).is_absolute()) return home;
    const std::optional<UserAccount> account = FindUserAccount(getuid());
    if (account && fs::path(account->home).is_absolute()) return account->home;
    // Anywhere else would be a folder under wherever the game was started.
    throw FatalError(fmt::format("There is no home folder to keep the progress in: HOME is unset or no absolute path "
                                 "and the user database has none for user {}; set MORVAT_DATA_DIR to a folder for it",
                                 getuid()),
                     fmt::format("找不到存放进度的文件夹：HOME 未设置或不是绝对路径，"
                                 "用户数据库中也没有用户 {} 的主文件夹。请用 MORVAT_DATA_DIR 指定一个文件夹。",
                                 getuid()));
}

std::string DataDir() {
    std::string folder = Variable("MORVAT_DATA_DIR", build::kDataDir);
    if (folder.empty()) {
        // A relative data home is to be ignored, as if it were not set.
        const std::string dataHome = Variable("XDG_DATA_HOME");
        folder = (fs::path(dataHome).is_absolute() ? dataHome : Home() + "/.local/share") + "/morvat";
    }
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

std::uint32_t Seed() {
    const std::string text = Variable("MORVAT_SEED", build::kSeed);
    if (text.empty()) return std::random_device()();
    // Only the digits of a number that fits: no sign, no spaces, nothing that would wrap to another seed.
    std::uint32_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || stop != end) {
        constexpr std::uint32_t kMost = std::numeric_limits<std::uint32_t>::max();
        throw FatalError(fmt::format("MORVAT_SEED must be a whole number from 0 to {}, not '{}'", kMost, text),
                         fmt::format("MORVAT_SEED 应为 0 到 {} 之间的整数，而不是“{}”。", kMost, text));
    }
    return seed;
}

void ReadSize(RunSettings& settings) {
    const std::string text = Variable("MORVAT_SIZE", build::kSize);
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < kMinWindowSide || pixels > kMaxWindowSide) {
            throw FatalError(fmt::format("MORVAT_SIZE must look like 1280x615, not '{}'", text),
                             fmt::format("MORVAT_SIZE 应写成 1280x615 这样的宽x高，而不是“{}”。", text));
        }
        return pixels;
    };
    settings.width = side(0);
    settings.height = side(1);
}

}  // namespace

RunSettings RunSettings::FromInstall() {
    const fs::path installDir = fs::read_symlink("/proc/self/exe").parent_path().parent_path();

    RunSettings settings;
    settings.resourceDir = installDir / "resources";
    settings.streamingDir = installDir / "streaming";
    settings.installDir = installDir;
    settings.libraryDir = installDir / "lib";
    return settings;
}

RunSettings RunSettings::FromEnvironment() {
    RunSettings settings = FromInstall();
    settings.dataDir = DataDir();
    settings.contentUrl = Variable("MORVAT_CONTENT_URL", build::kContentUrl);
    settings.accountUrl = Variable("MORVAT_ACCOUNT_URL", build::kAccountUrl);
    settings.bonusKey = Variable("MORVAT_BONUS_KEY", build::kBonusKey);
    settings.seed = Seed();
    ReadSize(settings);
    return settings;
}

const RunSettings& Settings() { return RunLocal<RunSettings>(); }

std::string StreamingAssetsPath() {
    return (Settings().platform == Platform::Android ? "file://" : "") + Settings().streamingDir;
}

}  // namespace engine
