#pragma once

#include "engine/ui/picture.h"

namespace engine {

/// A picture whose texture the game supplies: an item's icon, a head. It keeps the texture's shape by default.
class RawImage final : public Picture {
public:
    RawImage() : Picture(Scaling::Contain) {}
};

}  // namespace engine
