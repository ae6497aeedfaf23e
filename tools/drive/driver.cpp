/*
 * Runs scripts, one command a line, against a game in the same process. `Play` reads the lines,
 * `Execute` finds the command and hands it the remaining words, and the commands post input, check
 * what is shown or change settings, moving time on through `Step`. A command reports failure by
 * throwing, which `Play` turns into a `CommandFailed` with the line's number and text. `m_dragged`
 * holds the drag finger's position from `Drag` until `Release`, across commands.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

#include "drive/object_path.h"
#include "engine/core/files.h"
#include "engine/core/frame_time.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/core/wall_clock.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/host/window_events.h"
#include "engine/net/web_request.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "engine/ui/pointers.h"
#include "host/activity.h"

namespace drive {
namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

constexpr int kTapFinger = 0;
// A finger of its own, so that a script can tap while a drag is held.
constexpr int kDragFinger = 1;
constexpr int kDragFrames = 4;
constexpr float kDefaultPatience = 10;
constexpr float kMostSeconds = 1e6;

[[noreturn]] void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

int FramesIn(float seconds) {
    // The upper bound keeps the frame count inside an int: at 60 frames a second it would come to
    // 60 million.
    if (seconds < 0 || seconds > kMostSeconds) Fail(fmt::format("a time is from 0 to {} seconds", kMostSeconds));
    return RoundToInt(seconds * Time::kFramesPerSecond);
}

ObjectRef Require(const std::string& path) {
    const ObjectRef object = FindActive(path);
    if (!object) Fail("no active object is at " + path);
    return object;
}

std::string RequireText(const std::string& path) {
    const std::optional<std::string> text = ShownText(*Require(path));
    if (!text) Fail(path + " shows no text");
    return *text;
}

std::string FullName(const ObjectRef& object) {
    return object->Parent() ? FullName(object->Parent()) + "/" + object->Name() : object->Name();
}

/// The object's centre, once it is sure that a press there reaches the object and nothing in front of it.
Vec2 PressPoint(const ObjectRef& object) {
    const Vec2 point = object->ToWorld(Vec3(object->LocalRect().Center(), 0));
    if (!Rect{{0, 0}, Screen::CanvasSize()}.Contains(point)) Fail("it lies outside the screen");
    const Ref<PointerTarget> taker = Pointers::HitTest(point);
    if (!taker) Fail("nothing takes the press");

    // A press may land on something inside the object, such as a target within a panel, and still
    // counts as reaching it.
    for (ObjectRef above = taker->Object(); above; above = above->Parent()) {
        if (above == object) return point;
    }
    // The object may itself be no target, like a label on a button. Then the nearest target around
    // it must be the one that takes the press; any other lies in front.
    if (taker != object->GetInParents<PointerTarget>()) Fail(FullName(taker->Object()) + " takes the press");
    return point;
}

}  // namespace

/// The words of one command line.
class Driver::Arguments {
public:
    // A '#' starts a comment wherever it stands, so no argument can contain one.
    explicit Arguments(std::string_view line) : m_rest(Trim(line.substr(0, line.find('#')))) {}

    bool IsEmpty() const { return m_rest.empty(); }

    std::string Word() {
        if (IsEmpty()) Fail("an argument is missing");
        const std::string_view word = m_rest.substr(0, m_rest.find_first_of(" \t"));
        m_rest = Trim(m_rest.substr(word.size()));
        return std::string(word);
    }

    float Number() {
        const std::string word = Word();
        const std::optional<float> number = ParseFloat(word);
        if (!number) Fail("'" + word + "' is no number");
        return *number;
    }

    // Leaves nothing behind, so `Execute` does not complain of surplus arguments.
    std::string Rest() { return std::string(std::exchange(m_rest, {})); }

private:
    // A view into the line given to the constructor, which must outlive this object.
    std::string_view m_rest;
};

Driver::Driver(RunSettings settings, std::ostream& output) : m_settings(std::move(settings)), m_output(output) {
    Start(std::time(nullptr));
}

void Driver::Start(std::int64_t unixSeconds) {
    // A drag that was held belongs to the old game; the new one has seen no press to release.
    m_dragged.reset();
    // Destroys the old game first. The assignment alone would build the new one while the old one
    // still lived.
    m_game.reset();
    m_game = std::make_unique<proDrav::Game>(m_settings);
    WallClock::Set(unixSeconds);
    // The answer is kept in the driver and told again here, so it survives a restart.
    TellHostVideoAnswer();
    Step();
}

void Driver::TellHostVideoAnswer() const {
    if (const auto host = standins::Activity::Current()) host->SetVideoAnswer(m_videoAnswer);
}

void Driver::Play(std::istream& script) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            Execute(line);
        } catch (const std::exception& error) {
            throw CommandFailed(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
    }
    // `getline` stops alike at the end and at a read error; only the latter sets `bad`.
    if (script.bad()) throw CommandFailed("the script cannot be read");
}

void Driver::Play(const std::string& script) {
    std::istringstream stream(script);
    Play(stream);
}

void Driver::Execute(std::string_view line) {
    struct Command {
        std::string_view name;
        void (Driver::*run)(Arguments&);
    };
    // A new command needs an entry here, and its method must take all its words from `Arguments`.
    static constexpr Command kCommands[] = {
        {"wait", &Driver::Wait}, {"until", &Driver::Until},     {"gone", &Driver::Gone},       {"tap", &Driver::Tap},
        {"drag", &Driver::Drag}, {"release", &Driver::Release}, {"key", &Driver::Key},         {"text", &Driver::Text},
        {"tree", &Driver::Tree}, {"pref", &Driver::Pref},       {"expect", &Driver::Expect},   {"set", &Driver::Set},
        {"date", &Driver::Date}, {"video", &Driver::Video},     {"restart", &Driver::Restart}, {"shot", &Driver::Shot},
    };

    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const auto* command = std::ranges::find(kCommands, arguments.Word(), &Command::name);
    if (command == std::end(kCommands)) Fail("there is no such command");
    (this->*command->run)(arguments);
    // Noticed only after the command has run, so its effects stay although the line fails.
    if (!arguments.IsEmpty()) Fail("there are too many arguments");
    if (!m_output) Fail("the output cannot be written");
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A server answers in real time, and a script's patience is counted in frames.
        if (WebRequest::IsAnyUnderWay()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::kFrameSeconds));
        m_game->Step();
    }
}

void Driver::Wait(Arguments& arguments) { Step(FramesIn(arguments.Number())); }

void Driver::AwaitPresence(Arguments& arguments, bool wanted) {
    const std::string path = arguments.Word();
    const float seconds = arguments.IsEmpty() ? kDefaultPatience : arguments.Number();
    // Looks before it steps, so 0 seconds tests the present frame only, and a time of N frames
    // allows exactly N steps before failing.
    for (int left = FramesIn(seconds); static_cast<bool>(FindActive(path)) != wanted; Step()) {
        if (left-- <= 0) Fail(fmt::format("it is {} after {} s", wanted ? "not there" : "still there", seconds));
    }
}

void Driver::Tap(Arguments& arguments) {
    const Vec2 point = PressPoint(Require(arguments.Word()));
    // Press and release fall in separate frames, each of which the game steps through.
    for (const Kind kind : {Kind::Press, Kind::Release}) {
        Input::PostPointer({kind, kTapFinger, point});
        Step();
    }
}

void Driver::Drag(Arguments& arguments) {
    const std::string path = arguments.Word();
    // Braces evaluate from left to right, so the first number is surely x; parentheses would not
    // promise that.
    const Vec2 way{arguments.Number(), arguments.Number()};
    // Lets go of an earlier drag, as there is just one drag finger. It follows the parsing, so a
    // malformed line leaves that drag held.
    Release(arguments);

    // The reference makes `m_dragged` follow the finger, and `Release` then lets go where the
    // moves ended. If `PressPoint` throws, no drag is held.
    Vec2& point = m_dragged.emplace(PressPoint(Require(path)));
    Input::PostPointer({Kind::Press, kDragFinger, point});
    Step();
    for (int i = 0; i < kDragFrames; ++i) {
        // A way of 100 by 0 is covered in four moves of 25, one a frame. The finger stays down
        // afterwards.
        point += way / static_cast<float>(kDragFrames);
        Input::PostPointer({Kind::Move, kDragFinger, point});
        Step();
    }
}

void Driver::Release(Arguments& /*arguments*/) {
    // Does nothing without a held drag, which lets `Drag` call it every time.
    if (!m_dragged) return;
    Input::PostPointer({Kind::Release, kDragFinger, *std::exchange(m_dragged, std::nullopt)});
    Step();
}

void Driver::Key(Arguments& arguments) {
    std::string name = KeyNamed(arguments.Word());
    if (name.empty()) Fail("there is no such key");
    Input::PostKey(std::move(name));
    Step();
}

void Driver::Text(Arguments& arguments) { m_output << RequireText(arguments.Word()) << std::endl; }

void Driver::Tree(Arguments& arguments) {
    const auto tops = arguments.IsEmpty() ? Scene::Current().Root().Children() : std::vector{Require(arguments.Word())};
    for (const ObjectRef& top : tops) m_output << DescribeTree(*top) << std::flush;
}

void Driver::Pref(Arguments& arguments) { m_output << Prefs::GetString(arguments.Word()) << std::endl; }

void Driver::Expect(Arguments& arguments) {
    const std::string shown = RequireText(arguments.Word());
    // The rest of the line is compared exactly, inner blanks included, but it has been trimmed, so
    // a text that begins or ends with a blank cannot match.
    if (shown != arguments.Rest()) Fail("it shows '" + shown + "'");
}

void Driver::Set(Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string value = arguments.Rest();
    const std::optional<int> number = ParseInt(value);
    // A whole number is stored as an int and anything else as a string, so "set SignDay 30007"
    // writes an int.
    number ? Prefs::SetInt(key, *number) : Prefs::SetString(key, value);
}

void Driver::Date(Arguments& arguments) {
    DateTime date;
    std::string separators(4, ' ');
    std::istringstream text(arguments.Word());
    text >> date.year >> separators[0] >> date.month >> separators[1] >> date.day >> separators[2] >> date.hour >>
        separators[3] >> date.minute;
    // 2027-01-04T09:00 leaves "--T:" in the separators. Requiring the end of the text rejects
    // anything after the minutes.
    if (text.fail() || !text.eof() || separators != "--T:" || !date.IsValid())
        Fail("a date looks like 2027-01-04T09:00");
    WallClock::Set(date.ToUnixSeconds());
}

void Driver::Video(Arguments& arguments) {
    using enum standins::VideoAnswer;
    const OrderedMap<std::string_view, standins::VideoAnswer> answers = {
        {"success", Success}, {"fail", Fail}, {"twice", Twice}, {"silent", Silent}, {"card", Card}};
    const standins::VideoAnswer* answer = answers.Find(arguments.Word());
    // Qualified, because `using enum` makes a plain `Fail` the enumerator here and hides the
    // function.
    if (!answer) drive::Fail("the answer is success, fail, twice, silent or card");
    m_videoAnswer = *answer;
    TellHostVideoAnswer();
}

// Passes on the game's clock rather than the real time, so a date set by the script still holds
// after the restart.
void Driver::Restart(Arguments& /*arguments*/) { Start(WallClock::UnixSeconds()); }

void Driver::Shot(Arguments& arguments) {
    // The path is a single word, so it cannot contain blanks.
    if (!WriteFileAtomically(arguments.Word(), Renderer::Capture().EncodePng())) Fail("the file cannot be written");
}

}  // namespace drive
