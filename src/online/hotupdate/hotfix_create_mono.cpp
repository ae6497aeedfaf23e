#include "online/hotupdate/hotfix_create_mono.h"

#include "online/hotupdate/hot_fix_manager.h"

namespace proDrav::hotupdate {

void HotfixCreateMono::Start() {
    HotFixManager::Instance().CreateMono(Object());
    Destroy();
}

}  // namespace proDrav::hotupdate
