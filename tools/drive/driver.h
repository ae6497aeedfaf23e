#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/game.h"
#include "engine/core/math.h"
#include "host/video_answer.h"

namespace drive {

/// A command that could not be carried out; the text names its line and the reason.
class CommandFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game from its first scene, on a stepped clock and without a window, by the commands that
/// docs/driver.md lists. It owns the run.
class Driver {
public:
    /// What commands print goes to `output`.
    Driver(engine::RunSettings settings, std::ostream& output);

    /// Each throws `CommandFailed`.
    void Play(std::istream& script);
    void Play(const std::string& script);

    void Step(int frames = 1);

private:
    class Arguments;

    void Execute(std::string_view line);
    void Start(std::int64_t unixSeconds);
    void TellHostVideoAnswer() const;
    void AwaitPresence(Arguments& arguments, bool wanted);

    void Wait(Arguments& arguments);
    void Until(Arguments& arguments) { AwaitPresence(arguments, true); }
    void Gone(Arguments& arguments) { AwaitPresence(arguments, false); }
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Release(Arguments& arguments);
    void Key(Arguments& arguments);
    void Text(Arguments& arguments);
    void Tree(Arguments& arguments);
    void Pref(Arguments& arguments);
    void Expect(Arguments& arguments);
    void Set(Arguments& arguments);
    void Date(Arguments& arguments);
    void Video(Arguments& arguments);
    void Restart(Arguments& arguments);
    void Shot(Arguments& arguments);

    engine::RunSettings m_settings;
    std::ostream& m_output;
    std::unique_ptr<proDrav::Game> m_game;
    /// Where the dragging finger is, while it is down.
    std::optional<engine::Vec2> m_dragged;
    /// Kept here, because it holds across a restart.
    standins::VideoAnswer m_videoAnswer = standins::VideoAnswer::Success;
};

}  // namespace drive
