/*
 * Starts the real game and lets a test use it by object paths. Lookups search the current scene
 * afresh on each call, so no reference goes stale between frames. Taps and keys are posted as
 * input and take effect in the frames stepped right after.
 */
#include "support/game_test.h"

#include "app/game.h"
#include "engine/host/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/tutorial.h"

namespace support {
namespace {

engine::ObjectRef FindBelow(const engine::SceneObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.ChildList()) {
        // Without "(Clone)" `find` gives `npos`, and the whole name is kept.
        const std::string_view name = std::string_view(child->Name()).substr(0, child->Name().find("(Clone)"));
        engine::ObjectRef found;
        if (name == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
        }
        // A child that matched but led nowhere is searched for the full path too: for "A/B", an
        // outer A with no B below it does not hide a later A that has one.
        if (!found) found = FindBelow(*child, path);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<engine::Run> GameTest::MakeRun() {
    auto game = std::make_unique<proDrav::Game>(m_settings, "MainScene");
    game->Step();
    if (!m_isNewPlayer) FinishTutorial();
    return game;
}

engine::ObjectRef GameTest::Find(std::string_view path) { return FindBelow(engine::Scene::Current().Root(), path); }

bool GameTest::IsShown(std::string_view path) {
    const engine::ObjectRef object = Find(path);
    return object && object->IsActiveInHierarchy();
}

std::string GameTest::TextOf(std::string_view path) {
    const engine::ObjectRef object = Find(path);
    const engine::Ref<engine::Text> text = object ? object->Get<engine::Text>() : nullptr;
    // The placeholder makes a failed comparison show the path that had no text.
    return text ? text->GetText() : fmt::format("<no text at {}>", path);
}

void GameTest::Tap(std::string_view path) {
    ASSERT_TRUE(IsShown(path)) << path;
    const engine::ObjectRef object = Find(path);
    const engine::Vec2 centre = object->ToWorld({object->LocalRect().Center(), 0});
    // Press and release each get a frame of their own.
    for (const auto kind : {engine::PointerEvent::Kind::Press, engine::PointerEvent::Kind::Release}) {
        engine::Input::PostPointer({.kind = kind, .position = centre});
        Step();
    }
}

void GameTest::PressKey(std::string name) {
    engine::Input::PostKey(std::move(name));
    Step();
}

}  // namespace support
