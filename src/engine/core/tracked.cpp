#include "engine/core/tracked.h"

#include <stdexcept>

#include "engine/core/run_local.h"

namespace engine {

// The slots outlive a run on purpose: a reference kept across a restart must still test as null.
std::vector<std::uint32_t> detail::slotGenerations;

namespace {

std::vector<std::uint32_t> freeSlots;

struct Dropped {
    std::vector<std::unique_ptr<Tracked>> objects;
};

}  // namespace

void detail::ThrowDeadReference() { throw std::logic_error("DeadReference: the object is missing or destroyed"); }

Tracked::Tracked() {
    if (freeSlots.empty()) {
        m_ticket.index = static_cast<std::uint32_t>(detail::slotGenerations.size());
        detail::slotGenerations.push_back(0);
    } else {
        m_ticket.index = freeSlots.back();
        freeSlots.pop_back();
    }
    m_ticket.generation = detail::slotGenerations[m_ticket.index];
}

Tracked::~Tracked() {
    ++detail::slotGenerations[m_ticket.index];
    freeSlots.push_back(m_ticket.index);
}

void DropAtFrameEnd(std::unique_ptr<Tracked> object) { RunLocal<Dropped>().objects.push_back(std::move(object)); }

void ReleaseDropped() {
    auto& objects = RunLocal<Dropped>().objects;
    // A destructor may drop more.
    while (!objects.empty()) std::exchange(objects, {}).clear();
}

}  // namespace engine
