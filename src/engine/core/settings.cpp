#include "engine/core/settings.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>

#include "build_settings.h"
#include "engine/core/guard.h"
#include "engine/core/run_local.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

std::string Variable(const char* name, std::string_view fallback = {}) {
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

std::string DataDir() {
    // A relative data home is to be ignored, as if it were not set.
    std::string dataHome = Variable("XDG_DATA_HOME");
    if (!fs::path(dataHome).is_absolute()) dataHome = Variable("HOME", ".") + "/.local/share";
    const std::string fallback = build::kDataDir.empty() ? dataHome + "/morvat" : std::string(build::kDataDir);
    return (fs::absolute(Variable("MORVAT_DATA_DIR", fallback)) / "").lexically_normal().parent_path();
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

RunSettings RunSettings::FromEnvironment() {
    const fs::path installDir = fs::read_symlink("/proc/self/exe").parent_path().parent_path();

    RunSettings settings;
    settings.dataDir = DataDir();
    settings.resourceDir = installDir / "resources";
    settings.streamingDir = installDir / "streaming";
    settings.installDir = installDir;
    settings.libraryDir = installDir / "lib";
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
