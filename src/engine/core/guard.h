#pragma once

#include <stdexcept>

namespace engine {

/// The one exception that no guard stops: the game cannot go on, and `what()` tells the player why.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
