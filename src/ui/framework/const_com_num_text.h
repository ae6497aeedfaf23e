#pragma once

#include "engine/ui/text.h"

namespace proDrav {

/// A text that returns to the common number font whenever it is drawn with any but the two number fonts.
class ConstComNumText final : public engine::Text {
private:
    void BeforeDraw() override;
};

}  // namespace proDrav
