#pragma once

#include "support/game_test.h"

namespace support {

/// The main scene with no panel open, for tests that bring their own content.
class BareGameTest : public GameTest {
protected:
    void SetUp() override;

    /// Lays a file over the baked resources, for this test alone. It has to come before the first load of it.
    void AddResource(std::string_view file, std::string_view bytes);

private:
    TempDir m_resourceDir;
};

}  // namespace support
