#pragma once

#include "engine/scene/component.h"

namespace proDrav::hotupdate {

/// The first scene's bootstrap: it brings the hot update to life on its object and removes itself.
class HotfixCreateMono final : public engine::Component {
private:
    void Start() override;
};

}  // namespace proDrav::hotupdate
