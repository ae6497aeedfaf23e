/*
 * Plays the game through driver scripts and prints its start time, frame times, memory and
 * simulation speed. `Run` starts the game and then measures the lobby, one drawn battle and a
 * series of undrawn matches. Each of these phases expects to begin in PanelMain and leads back
 * there, so a new one must do the same. Frame times are medians, given in milliseconds and as a
 * ratio to a frame that draws one layer.
 */
#include "bench/benchmark.h"

#include <fmt/core.h>

#include <algorithm>

#include "bench/measure.h"
#include "drive/object_path.h"
#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "framework/main_manager.h"
#include "ui/battle/panel_game_over.h"
#include "ui/framework/ui_manager.h"

namespace bench {
namespace {

using namespace engine;
using namespace proDrav;

constexpr int kLargeMapWidth = 19;
/// By then the boxes between the starts are open and everyone has bombs to spare.
constexpr int kFramesUntilBusy = 30 * Time::kFramesPerSecond;
constexpr int kLayerFrames = 100;
constexpr int kLobbyFrames = 300;
constexpr int kBattleFrames = 1200;
// Memory growth is counted from the end of this match, so that what the first ones load for good
// is left out; the figure covers the 90 after it.
constexpr int kWarmMatches = 10;
constexpr int kMatches = 100;

constexpr const char* kOneLayer = R"({"name": "Yardstick", "Canvas": {}, "children": [
    {"name": "Layer", "anchor": "stretch", "Image": {"texture": "Backdrop/Calm", "color": "#ffffff80"}}]})";

void Print(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    // Lets each figure appear at once, even when the output is a pipe.
    std::fflush(stdout);
}

// Takes the installed game's folders but a data folder of its own and a fixed seed, so saved
// progress neither affects the figures nor is changed by them.
RunSettings SettingsOn(const support::TempDir& dataDir) {
    const RunSettings build = RunSettings::FromInstall();
    return {.dataDir = dataDir.Path(),
            .resourceDir = build.resourceDir,
            .streamingDir = build.streamingDir,
            .installDir = build.installDir,
            .libraryDir = build.libraryDir,
            .seed = 1};
}

void Draw() {
    Renderer::DrawFrame();
    Renderer::Finish();
}

// Each sample covers both the step and its drawing. The median keeps a few stalled frames from
// shifting the result; `frames` must be above 0, as `Median` throws on no samples.
double MedianFrameMs(int frames, const std::function<void()>& step) {
    std::vector<double> samples(frames);
    for (double& sample : samples) {
        sample = MillisecondsFor([&] {
            step();
            Draw();
        });
    }
    return Median(std::move(samples));
}

}  // namespace

// The driver uses the two members passed here, so they must stay declared before it. `m_startedAt`
// comes earlier still, which makes the start time include building the game.
Benchmark::Benchmark() : m_driver(SettingsOn(m_dataDir), m_printed) {}

void Benchmark::Run() {
    Draw();
    Print("start_ms", MillisecondsSince(m_startedAt));

    // The preferences are set while PanelStart is still up, before the tap that leads to
    // PanelMain.
    m_driver.Play(R"(set GuidancePanelMain 4
                     set GuidancePanelGame 1
                     set GuidancePanelEgg 2
                     set GuidancePanelCharacter 1
                     set SignDay 30007
                     tap PanelStart/Button
                     until PanelMain)");
    MeasureLobby();
    MeasureBattle();
    MeasureUndrawnMatches();
}

void Benchmark::MeasureLobby() {
    m_driver.Play("wait 1");
    Draw();
    m_driver.Play("tap PanelMain/BtnShop\nwait 2");
    // The shop is open by now, so these frames show PanelShop.
    MeasureFrames("lobby", kLobbyFrames, [this] { m_driver.Step(); });
    m_driver.Play("tap PanelShop/BtnClose");
}

void Benchmark::MeasureBattle() {
    EnterMatch();
    // Played without drawing, just to bring the battle to its busy stage.
    for (int frame = 0; frame < kFramesUntilBusy; ++frame) PlayFrame();
    MeasureFrames("battle", kBattleFrames, [this] { PlayFrame(); });
    // Read before the many undrawn matches, so they cannot raise this peak.
    Print("peak_rss_mb", PeakResidentMb());
    PlayToGameOver();
    LeaveMatch();
}

void Benchmark::MeasureUndrawnMatches() {
    std::vector<double> speedups;
    std::vector<double> worstSteps;
    double warmMb = 0;
    for (int match = 1; match <= kMatches; ++match) {
        const double gameStart = Time::UnscaledNow();
        const double processorStart = ProcessorSeconds();
        EnterMatch();
        worstSteps.push_back(PlayToGameOver());
        // Game seconds per processor second: 180 s played in 6 s of processor time give 30.
        // Entering the match is included, with any small maps it turned down; leaving is not.
        speedups.push_back((Time::UnscaledNow() - gameStart) / (ProcessorSeconds() - processorStart));
        LeaveMatch();
        if (match == kWarmMatches) warmMb = ResidentMb();
    }
    // Both are figures of one match, so the median match speaks; the very worst frame shows how far others stray.
    Print("match_speedup", Median(speedups));
    Print("worst_step_ms", Median(worstSteps));
    Print("worst_step_of_all_matches_ms", std::ranges::max(worstSteps));
    Print("rss_growth_mb", ResidentMb() - warmMb);
}

void Benchmark::MeasureFrames(std::string_view name, int frames, const std::function<void()>& step) {
    const double frameMs = MedianFrameMs(frames, step);
    Print(fmt::format("{}_frame_ms", name), frameMs);
    // 6 ms against 1.5 ms for one layer print as 4, a figure that depends less on the machine than
    // the milliseconds do.
    Print(fmt::format("{}_frame_ratio", name), frameMs / OneLayerMs());
}

double Benchmark::OneLayerMs() {
    // Hiding the game's own objects would end their routines, so only what they draw is switched off.
    std::vector<Ref<Component>> hidden;
    for (const auto& camera : Camera::OnScreen()) hidden.emplace_back(camera);
    for (const auto& canvas : Canvas::OnScreen()) hidden.emplace_back(canvas);
    // Only what was on screen is switched off and later on again, so a canvas that was already
    // hidden stays hidden.
    for (const Ref<Component>& component : hidden) component->SetEnabled(false);

    const ObjectRef layer = Template::Decode(kOneLayer, Resources())->Instantiate();
    // The empty step keeps the game standing still, so this times drawing alone.
    const double ms = MedianFrameMs(kLayerFrames, [] {});
    layer->SetActive(false);
    layer->Destroy();

    for (const Ref<Component>& component : hidden) component->SetEnabled(true);
    return ms;
}

void Benchmark::EnterMatch() {
    m_driver.Play("wait 1\ntap PanelMain/BtnSelfGame\nuntil PanelGame 20");
    while (Main().GetGameStep() != GameStep::StartBattleGame) m_driver.Step();
    // A match on another map is ended at once and a new one entered, until the width fits. The
    // repeat relies on `LeaveMatch` having returned to PanelMain.
    if (Main().m_intCurWidth == kLargeMapWidth) return;

    Main().GameOver();
    LeaveMatch();
    EnterMatch();
}

void Benchmark::PlayFrame() {
    m_player.Play();
    m_driver.Step();
}

// Steps until PanelGameOver exists. Nothing is drawn, so the result is the cost of simulation and
// of the player's choices.
double Benchmark::PlayToGameOver() {
    double worstMs = 0;
    while (!UI().GetPanel<PanelGameOver>()) worstMs = std::max(worstMs, MillisecondsFor([this] { PlayFrame(); }));
    return worstMs;
}

void Benchmark::LeaveMatch() {
    m_driver.Play(R"(until PanelSettlementSection
                     wait 4
                     tap PanelSettlementSection/BtnClose
                     wait 4)");
    // The box is not waited for but looked up, because a tap on an object that is not there would
    // throw and end the benchmark.
    if (drive::FindActive("BtnOpenBox")) m_driver.Play("tap BtnOpenBox\nuntil PanelBoxReward\nwait 1\ntap BtnGetOne");
    m_driver.Play("wait 1\ntap PanelSettlementMsg/BtnSure\nuntil PanelMain");
}

}  // namespace bench
