#pragma once

#include "engine/scene/component.h"

namespace proDrav {

/// Shows the picture beside it while there is no arena. It hangs behind all panels, where it fills the moment between
/// one screen's closing and the return of the screen under it.
class Curtain final : public engine::Component {
private:
    void BeforeDraw() override;
};

}  // namespace proDrav
