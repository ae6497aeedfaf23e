#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(Platform, Android, IPhonePlayer, OSXPlayer, OSXEditor, WindowsPlayer, WindowsEditor, LinuxPlayer);

/// What a phone's system or the build would tell the game. Fixed for one run. Folders have no trailing slash.
struct RunSettings {
    /// The build's values, overridden by the MORVAT_* variables. Throws `FatalError` on one that makes no sense.
    static RunSettings FromEnvironment();
    /// The folders of the install alone, which a tool that keeps no progress needs: no variable is read, so nothing
    /// throws where there is no home.
    static RunSettings FromInstall();

    std::string dataDir;
    std::string resourceDir;
    std::string streamingDir;
    /// The folder that holds the two above as the bake made them, and the list of their files, which the game checks
    /// at start. Empty in a run that is put together from other folders, as tests are; then nothing is checked.
    std::string installDir;
    /// Where the platform's native libraries lie.
    std::string libraryDir;

    std::string contentUrl;
    std::string accountUrl;
    /// The signing phrase. Never log it.
    std::string bonusKey;

    Platform platform = Platform::Android;
    std::uint32_t seed = 0;
    int width = 1280;
    int height = 615;
    /// False on a stepped clock: no window opens and no sound device is touched.
    bool hasWindow = false;
    /// False leaves out the host activity, and with it videos, toasts and the legal pages.
    bool hasHost = true;
};

const RunSettings& Settings();

/// The streaming folder the way the platform reports it: a `file://` URL on Android, a path elsewhere.
std::string StreamingAssetsPath();

}  // namespace engine
