#pragma once

#include "online/hotupdate/hot_fix_mono_base.h"

namespace proDrav::hotupdate {

/// The first scene's hot-update component, added by `HotfixCreateMono`. It finds the two panels, binds their buttons
/// and runs the manager's fetches.
class HotFixMono final : public HotFixMonoBase {
private:
    void Start() override;
};

}  // namespace proDrav::hotupdate
