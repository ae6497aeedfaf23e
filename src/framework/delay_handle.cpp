#include "framework/delay_handle.h"

#include <string>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "framework/main_manager.h"

namespace proDrav {
namespace {

/// Labels of scaled calls start at 0 and those of unscaled calls here, which tells them apart in a debugger.
constexpr int kLabelSpan = 100;

// Summed float steps must not overrun a whole number of frames by rounding.
constexpr float kSlack = 5e-4f;

}  // namespace

struct strDelay::Call {
    std::string name;
    float delayTime = 0;
    Callback<> callback;
    /// A call scheduled without a callback waits until it is cancelled; one that loses its owner is over.
    bool isIdle = false;

    bool IsPending() const { return isIdle || callback; }

    void Cancel() {
        isIdle = false;
        callback = nullptr;
    }
};

bool strDelay::IsPending() const {
    const auto call = m_call.lock();
    return call && call->IsPending();
}

DelayHandle::DelayHandle() { Main().RegisterUpdate(Bind(&DelayHandle::Update)); }

strDelay DelayHandle::DelayCall(float time, Callback<> callback) {
    return Schedule(m_list, 0, time, std::move(callback));
}

strDelay DelayHandle::DelayCallUnScale(float time, Callback<> callback) {
    return Schedule(m_listUnScale, kLabelSpan, time, std::move(callback));
}

void DelayHandle::RemoveDelay(const strDelay& delay) {
    if (const auto call = delay.m_call.lock()) call->Cancel();
}

void DelayHandle::RemoveAtAll() {
    // Only marked, because a walk may be under way.
    for (const Calls* calls : {&m_list, &m_listUnScale}) {
        for (const auto& call : *calls) call->Cancel();
    }
}

strDelay DelayHandle::Schedule(Calls& calls, int firstLabel, float time, Callback<> callback) {
    const auto& call = calls.emplace_back(std::make_shared<strDelay::Call>());
    call->name = std::to_string(firstLabel + engine::Random::Range(0, kLabelSpan + 1));
    call->delayTime = time;
    call->isIdle = !callback;
    call->callback = std::move(callback);

    strDelay handle;
    handle.m_call = call;
    return handle;
}

void DelayHandle::Walk(Calls& calls, float step) {
    // By index, since callbacks append.
    for (std::size_t i = 0; i < calls.size(); ++i) {  // NOLINT(modernize-loop-convert)
        strDelay::Call& call = *calls[i];
        call.delayTime -= step;
        if (call.delayTime <= kSlack) std::exchange(call.callback, nullptr)();
    }
    std::erase_if(calls, [](const auto& call) { return !call->IsPending(); });
}

void DelayHandle::Update() {
    Walk(m_list, engine::Time::Delta());
    Walk(m_listUnScale, engine::Time::kFrameSeconds);
}

}  // namespace proDrav
