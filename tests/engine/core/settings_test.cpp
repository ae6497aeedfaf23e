#include "engine/core/settings.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/guard.h"

namespace engine {
namespace {

/// Sets or clears a variable of this process's environment for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        Set(name, value);
    }
    ~ScopedVariable() { Set(m_name, m_old ? m_old->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Settings, ASeedIsTheDigitsOfAnUnsignedThirtyTwoBitNumberAndNothingElse) {
    const struct {
        const char* text;
        std::optional<std::uint32_t> seed;
    } cases[] = {{"0", 0},
                 {"4294967295", 4294967295},
                 {"007", 7},
                 {"4294967296", std::nullopt},
                 {"-1", std::nullopt},
                 {"+5", std::nullopt},
                 {" 5", std::nullopt},
                 {"5 ", std::nullopt},
                 {"0x10", std::nullopt},
                 {"1e3", std::nullopt},
                 {"seed", std::nullopt}};
    for (const auto& [text, seed] : cases) {
        SCOPED_TRACE(text);
        const ScopedVariable variable("MORVAT_SEED", text);
        if (seed) {
            EXPECT_EQ(RunSettings::FromEnvironment().seed, *seed);
        } else {
            EXPECT_THAT(
                [] { RunSettings::FromEnvironment(); },
                testing::ThrowsMessage<FatalError>("MORVAT_SEED must be a whole number from 0 to 4294967295, not '" +
                                                   std::string(text) + "'"));
        }
    }
}

TEST(Settings, TheDataHomeCountsOnlyWhenItIsAnAbsolutePath) {
    const ScopedVariable home("HOME", "/home/player");
    const ScopedVariable dataDir("MORVAT_DATA_DIR", nullptr);
    const struct {
        const char* dataHome;
        const char* dataDir;
    } cases[] = {{"/srv/games/", "/srv/games/morvat"},
                 {"games", "/home/player/.local/share/morvat"},
                 {"./games", "/home/player/.local/share/morvat"},
                 {"", "/home/player/.local/share/morvat"},
                 {nullptr, "/home/player/.local/share/morvat"}};
    for (const auto& [dataHome, expected] : cases) {
        SCOPED_TRACE(dataHome ? dataHome : "unset");
        const ScopedVariable variable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(RunSettings::FromEnvironment().dataDir, expected);
    }
}

}  // namespace
}  // namespace engine
