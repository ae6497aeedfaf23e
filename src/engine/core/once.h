#pragma once

#include <utility>

#include "engine/core/callback.h"

namespace engine {

/// Runs `action` the first time that it, or any copy of it, is called, and never again.
inline Callback<> Once(Callback<> action) {
    return Unowned([action = std::move(action)]() mutable { std::exchange(action, nullptr)(); });
}

}  // namespace engine
