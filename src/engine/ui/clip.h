#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// Cuts its object's descendants off at the rectangle, for the eye and for the pointer.
class Clip final : public Drawable {
public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace engine
