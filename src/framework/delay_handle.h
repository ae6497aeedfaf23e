#pragma once

#include <vector>

#include "framework/engine_names.h"
#include "framework/str_delay.h"

namespace proDrav {

/// Runs callbacks once after a delay; `ToolsManager` owns the game's. Calls that fall due in one frame run in the order
/// they were scheduled, the scaled before the unscaled. One that a callback schedules starts counting in that frame.
class DelayHandle final : public engine::Tracked {
public:
    DelayHandle();

    strDelay DelayCall(float time, Callback<> callback);
    strDelay DelayCallUnScale(float time, Callback<> callback);
    static void RemoveDelay(const strDelay& delay);
    void RemoveAtAll();
    void ShowDelayLog() const {}

private:
    using Calls = std::vector<std::shared_ptr<strDelay::Call>>;

    static strDelay Schedule(Calls& calls, int firstLabel, float time, Callback<> callback);
    static void Walk(Calls& calls, float step);
    void Update();

    Calls m_list;
    Calls m_listUnScale;
};

}  // namespace proDrav
