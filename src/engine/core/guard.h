#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The one exception that no guard stops: the game cannot go on. `what()` tells why in English, for the log, and
/// `ForPlayer()` says the same in the game's own language, for the box that the player reads.
class FatalError : public std::runtime_error {
public:
    FatalError(const std::string& message, const std::string& forPlayer)
        : std::runtime_error(message), m_forPlayer(forPlayer) {}

    const char* ForPlayer() const noexcept { return m_forPlayer.what(); }

private:
    /// Held as an exception's message, which copies without throwing, as an exception must.
    std::runtime_error m_forPlayer;
};

/// Logs the exception being handled as its type's short name, a colon and its message, or rethrows it when it is a
/// `FatalError`.
void ReportCurrentException();

/// Runs game code on the engine's behalf: an exception becomes a log entry and the frame goes on.
template <class Function>
void Guard(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace engine
