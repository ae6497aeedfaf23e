#pragma once

#include <memory>

namespace proDrav {

/// The handle of a delayed call, for asking after it or cancelling it. A default one stands for no call.
class strDelay {
public:
    /// False once the call has begun to run, has been cancelled, or has lost its owner.
    bool IsPending() const;

private:
    friend class DelayHandle;
    struct Call;

    std::weak_ptr<Call> m_call;
};

}  // namespace proDrav
