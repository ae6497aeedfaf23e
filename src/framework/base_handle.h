#pragma once

#include "framework/engine_names.h"

namespace proDrav {

class MainMono;

/// What every handler and service of a manager starts from: a life that callbacks can be bound to, and the root
/// component, through which it reaches the scene. `Example` shows the rest of a handler's shape.
class BaseHandle : public engine::Tracked {
public:
    void SetCom(const Ref<MainMono>& com) { Com = com; }

protected:
    Ref<MainMono> Com;
};

/// Makes a handler the way its manager does: it is given the root component and then, if it has one, runs its `Init`.
template <class Handle>
void StartHandle(std::unique_ptr<Handle>& slot, const Ref<MainMono>& com) {
    slot = std::make_unique<Handle>();
    slot->SetCom(com);
    if constexpr (requires { slot->Init(); }) slot->Init();
}

}  // namespace proDrav
