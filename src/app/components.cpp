/*
 * Registers the game's component types with the engine, one call for a type, and holds no state of
 * its own. The type is the template argument and the string is the key it is registered under, so
 * the two can differ. Game's constructor runs it ahead of loading the first scene.
 */
#include "app/components.h"

#include "battle/map/props_mono.h"
#include "battle/map/themed.h"
#include "engine/scene/component_registry.h"
#include "framework/main_mono.h"
#include "framework/spinners.h"
#include "online/hot_fix_mono.h"
#include "online/hotupdate/hotfix_create_mono.h"
#include "online/net_mono.h"
#include "sdk/ui_handle.h"
#include "ui/framework/const_com_num_text.h"
#include "ui/framework/curtain.h"
#include "ui/framework/fit_safe_area.h"
#include "ui/framework/rocker_listener.h"
#include "ui/lobby/node_money.h"
#include "ui/tutorial/lies_on.h"

namespace proDrav {

void RegisterGameComponents() {
    using enum engine::UsedBy;

    // Framework
    engine::RegisterComponent<MainMono>("MainMono", ResourcesOnly);
    // With no second argument the registration takes the function's default use instead of
    // ResourcesOnly.
    engine::RegisterComponent<RotaMySelf>("RotaMySelf");
    engine::RegisterComponent<Rotate>("Rotate");
    engine::RegisterComponent<RoteMySelfMono>("RoteMySelfMono");

    // Battle
    engine::RegisterComponent<PropsMono>("PropsMono", ResourcesOnly);
    engine::RegisterComponent<ThemedCard>("ThemedCard", ResourcesOnly);
    engine::RegisterComponent<ThemedGroup>("ThemedGroup", ResourcesOnly);

    // Interface
    engine::RegisterComponent<ConstComNumText>("ConstComNumText");
    engine::RegisterComponent<Curtain>("Curtain", ResourcesOnly);
    engine::RegisterComponent<FitSafeArea>("FitSafeArea");
    engine::RegisterComponent<LiesOn>("LiesOn");
    engine::RegisterComponent<NodeMoney>("NodeMoney");
    engine::RegisterComponent<RockerListener>("RockerListener");

    // Online
    engine::RegisterComponent<NetMono>("NetMono", ResourcesOnly);
    engine::RegisterComponent<HotFixMono>("HotFixMono", ResourcesOnly);
    // The key leaves out the hotupdate namespace. Renaming a class does not change its key, so
    // templates that name the key keep working.
    engine::RegisterComponent<hotupdate::HotfixCreateMono>("HotfixCreateMono", ResourcesOnly);

    // Platform
    engine::RegisterComponent<UIHandle>("UIHandle", ResourcesOnly);
}

}  // namespace proDrav
