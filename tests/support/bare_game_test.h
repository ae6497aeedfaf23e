#pragma once

#include "support/game_test.h"

namespace support {

/// The main scene with no panel open, for tests that bring their own content.
class BareGameTest : public GameTest {
protected:
    void SetUp() override;
};

}  // namespace support
