#pragma once

#include <string>
#include <system_error>

namespace engine {

/// Why the data folder refuses what the game saves there, or a saved file that it reads, told as a player can act on
/// it.
enum class SaveFault {
    /// The disk, or the player's share of it, has no room.
    kNoRoom,
    /// Another program holds the store, as a tool that has it open for writing does.
    kHeld,
    /// The system refuses the access: no permission, or a file system that is mounted for reading only.
    kNoAccess,
    /// The store was removed or moved away while the game ran.
    kGone,
    /// The disk reports an error, or the system another fault.
    kDiskError,
};

/// What a failed call on a file of the data folder tells.
SaveFault SaveFaultOf(const std::error_code& error);

/// Saves that fail while the run goes on trying them. `stretch` counts such stretches from 1 in the run, so that a new
/// one is told from the one before.
struct FailingSaves {
    SaveFault fault;
    int stretch;
    bool operator==(const FailingSaves&) const = default;
};

/// A saved file that could not be read for good, where a fault that is no damage keeps it from being read (see
/// `FaultOf`): the run saves nothing, so that what it would make in the file's place goes nowhere.
struct UnreadableFile {
    std::string path;
    SaveFault fault;
    bool operator==(const UnreadableFile&) const = default;
};

}  // namespace engine
