#include "engine/scene/routine.h"

#include <deque>

#include "engine/core/frame_time.h"
#include "engine/core/run_local.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

struct Running {
    // A deque, because a routine may start another while it is being resumed.
    std::deque<Routine> routines;
};

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(m_handle, other.m_handle);
    std::swap(m_owner, other.m_owner);
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

bool Routine::IsOver() const { return m_handle.done() || !m_owner || !m_owner->Object().IsActiveInHierarchy(); }

void Routine::Start(Routine routine, Component& owner) {
    routine.m_owner = owner;
    if (routine.IsOver()) return;
    Guard([&] { routine.m_handle.resume(); });
    if (!routine.IsOver()) RunLocal<Running>().routines.push_back(std::move(routine));
}

void Routine::StepAll() {
    auto& routines = RunLocal<Running>().routines;
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        const Routine& routine = routines[i];
        Guard([&] {
            if (!routine.IsOver() && routine.m_handle.promise().isReady()) routine.m_handle.resume();
        });
    }
    std::erase_if(routines, [](const Routine& routine) { return routine.IsOver(); });
}

WaitUntil WaitSeconds(float seconds) {
    // The sum of the frames' steps must not miss a whole number of them by rounding.
    constexpr double kSlack = 1e-6;
    return WaitUntil([due = Time::Now() + seconds - kSlack, frame = Time::Frame()] {
        return Time::Frame() > frame && Time::Now() >= due;
    });
}

}  // namespace engine
