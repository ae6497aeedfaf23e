#pragma once

#include "framework/base_handle.h"

namespace proDrav {

/// The pattern to copy for a new handler. Its manager makes it once and reuses it for every match.
class Example final : public BaseHandle {
public:
    void Init() { AddEvent(); }
    /// Drops what belongs to one match.
    void RemoveAtAll() {}

private:
    /// Registers with the event hub.
    void AddEvent() {}
};

}  // namespace proDrav
