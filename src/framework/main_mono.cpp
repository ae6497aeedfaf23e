/*
 * Boots the game and then drives it. `Start` stores first-run values, clones the sound sources,
 * starts the four managers in order, and only then launches the two endless routines and opens the
 * loading panel. From there the engine's frame callbacks and those routines do little but pass the
 * beat on to `Main()`, while `Update` also polls the debug keys.
 */
#include "framework/main_mono.h"

#include "data/bin_data_reader.h"
#include "data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/host/input.h"
#include "engine/net/fetch.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/routine.h"
#include "engine/storage/prefs.h"
#include "framework/bundle_cache.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"
#include "online/net_mono.h"
#include "online/user_info_singleton.h"
#include "ui/developer/panel_editor.h"
#include "ui/framework/ui_manager.h"
#include "ui/lobby/panel_start_loading.h"

namespace proDrav {
namespace {

namespace Prefs = engine::Prefs;

// The wait between two `InvokeFixedTime` calls: 0.05 s gives about 20 calls a second at best.
constexpr float kFixedTimeSeconds = 0.05f;

/// Reading this row at start-up shows at once whether the tables are sound.
constexpr int kProbedPropsRow = 5;

// `MyBest` has to be above 0 here. `Start` takes 0 or less as a first run, so a 0 in this table
// would reset money, level and settings at every launch.
constexpr std::pair<std::string_view, int> kFirstRunValues[] = {
    {"CurLevel", 0},  {"MyBest", 1},  {"MyMoney", 20}, {"CharacterIndex", 0},
    {"BombIndex", 0}, {"BgMusic", 1}, {"Voice", 1},
};

constexpr const char* kTestWord = "你好";

void CheckTestWord() {
    UserInfoSingleton::Instance().SensitiveWordCheck(
        kTestWord, [](bool isAllowed) { engine::Log("行不行:{}", isAllowed ? "True" : "False"); });
}

struct DebugKey {
    std::string_view name;
    void (*action)();
};

/// Keys that are pressed together act in this order.
constexpr DebugKey kDebugKeys[] = {
    {"P", [] { Data().IncomeExpensesMoney(1000); }},
    {"Space", [] { UI().PanelGamePlaceBobm(); }},
    {"Q", [] { UI().PanelGameSkills3(); }},
    {"W", [] { Main().StopAllAI(); }},
    {"E", [] { Main().RecoverAllAI(); }},
    {"J", CheckTestWord},
    {"H", [] { Main().GetDangerNode(); }},
    {"K", [] { UI().ShowPanel<PanelEditor>(panelLevel::Normal); }},
    {"T", [] { Main().MapCheck(); }},
    {"Y", [] { Main().MapShowAllData(); }},
};

// The component is set before `Init`, so that it is already in place while the manager starts up.
template <class Manager>
void StartManager(Manager& manager, MainMono& com) {
    manager.SetComponent(&com);
    manager.Init();
}

}  // namespace

void MainMono::Describe(engine::Fields& fields) {
    fields("canvas", m_tranCanvas)("windowLayer", m_tranCanvasWindow)("tipsLayer", m_tranCanvasTip);
    fields("middleLayer", tranCanvasMiddle)("backLayer", m_tranCanvasBack)("effectGroup", m_tranEffectGroup);
    fields("backgroundColors", defaultHouseBgColor)("housePicture", m_renGet)("winPicture", m_renWin);
    fields("music", m_auBG)("loopingSound", m_auFrontLoop)("sound", m_auFront)("soundCount", AudioNumber);
}

void MainMono::InitShopData() {
    // Overwrites whatever is stored under these keys; a call in mid-game would put `MyMoney` back
    // to 20.
    for (const auto& [key, value] : kFirstRunValues) Prefs::SetInt(key, value);
    engine::Log("首次设置后{}", Prefs::GetInt("BgMusic"));
}

BundleCache& MainMono::Bundles() { return engine::RunLocal<BundleCache>(); }

void MainMono::GetAssetBundle(const std::string& url, BundleCallback callback) {
    StartRoutine(Bundles().Fetch(url, std::move(callback)));
}

engine::Routine MainMono::Post() {
    const std::string url = AccountUrl(UserInfoSingleton::kWordsCheckPath);
    const engine::WebForm form = {{"text", kTestWord}};
    // The routine is suspended here until the reply comes, so the game keeps running meanwhile.
    const engine::WebReply reply = co_await engine::Fetch(engine::WebRequest::PostForm(url, form));
    reply.IsError() ? engine::LogError("{}", reply.error) : engine::Log("{}", reply.body);
}

void MainMono::Start() {
    // Comes before the managers start, so that anything they read from the preferences already has
    // its first-run value.
    if (Prefs::GetInt("MyBest") <= 0) {
        engine::Log("首次进入{}", Prefs::GetInt("BgMusic"));
        InitShopData();
    }
    CreateAudio();

    // Each manager uses the ones before it.
    StartManager(Main(), *this);
    StartManager(Tools(), *this);
    StartManager(Data(), *this);
    StartManager(UI(), *this);

    // Started after the managers, because the ticks go straight to `Main()`. Both routines wait
    // before their first call, so no tick falls inside `Start`.
    StartRoutine(OnOneSecond());
    StartRoutine(OnFixedTimeSecond());

    UI().ShowPanel<PanelStartLoading>(panelLevel::Normal);
    Tools().PlayBgAudio(Music::MainBgm);
    engine::Log("读数据:{}", Tables().GetPropsGenerate(kProbedPropsRow).Box);
}

void MainMono::CreateAudio() {
    // Without a source to copy, or with a count of 0, the list stays empty. The clones are made
    // under this component's own object, and a second call would append another set.
    for (int i = 0; m_auFront && i < AudioNumber; ++i) {
        m_listAudio.push_back(m_auFront->Object().Clone(Object())->Get<engine::AudioSource>());
    }
}

void MainMono::FixedUpdate() { Main().InvokeFixedUpdate(); }

void MainMono::Update() {
    // The managers go first, so a debug key acts on the state that this frame's update has left.
    Main().InvokeUpdate();
    for (const DebugKey& key : kDebugKeys) {
        if (engine::Input::WasKeyPressed(key.name)) engine::Guard(key.action);
    }
}

void MainMono::LateUpdate() { Main().InvokeLateUpdate(); }

engine::Routine MainMono::OnOneSecond() {
    for (;;) {
        // The wait begins anew after each call has returned. Delays therefore add up, and counting
        // these ticks does not give exact time.
        co_await engine::WaitSeconds(1);
        Main().InvokeOneSecond();
    }
}

engine::Routine MainMono::OnFixedTimeSecond() {
    for (;;) {
        co_await engine::WaitSeconds(kFixedTimeSeconds);
        Main().InvokeFixedTime();
    }
}

}  // namespace proDrav
