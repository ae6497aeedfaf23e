#pragma once

#include "engine/physics/contact_listener.h"

namespace proDrav {

/// For a prop template that has a trigger. A touch does nothing, since props are taken by cell.
class PropsMono final : public engine::ContactListener {};

}  // namespace proDrav
