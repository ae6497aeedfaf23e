#pragma once

#include <functional>
#include <string>
#include <vector>

#include "systems/base_system.h"

namespace proDrav {

class SectionSystem;
class SignSystem;
class TaskSystem;

struct TestItem {
    /// A switch whose button tells its state, and the one that hides the test panel's own button.
    static constexpr int kSwitchTag = 1;
    static constexpr int kHidePanelTag = 2;

    std::string Content;  ///< The button's label.
    int Tag = 0;          ///< 0 for a plain action; for a switch, what it returns while it is on.
    /// Returns a switch's new state, and 0 otherwise.
    std::function<int()> ClickAction;
};

/// The developer's cheats, which the test panel shows as buttons. DataManager owns it.
class TestSystem final : public BaseSystem {
public:
    static constexpr std::string_view kName = "TestSystem";

    TestSystem(SignSystem& sign, TaskSystem& tasks, SectionSystem& sections);

    std::vector<TestItem> TestList;

private:
    bool m_isPanelHide = false;
};

}  // namespace proDrav
