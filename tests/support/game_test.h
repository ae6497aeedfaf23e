#pragma once

#include <string>
#include <string_view>

#include "support/engine_test.h"

namespace support {

/// The real game, one frame into its main scene: the managers are up and the boot panel is open.
class GameTest : public EngineTest {
protected:
    std::unique_ptr<engine::Run> MakeRun() override;

    /// The first object, active or not, that the path leads to. Each name is any descendant of the one before, with
    /// "(Clone)" left out: "PanelGame/BtnBomb". Null when there is none.
    static engine::ObjectRef Find(std::string_view path);
    static bool IsShown(std::string_view path);
    static std::string TextOf(std::string_view path);

    /// Presses and releases at the object's centre, through real hit testing. Takes two frames.
    void Tap(std::string_view path);
    /// Takes one frame.
    void PressKey(std::string name);
};

}  // namespace support
