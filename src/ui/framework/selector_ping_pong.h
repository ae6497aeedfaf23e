#pragma once

#include "ui/framework/i_selector.h"

namespace proDrav {

/// The switch of a `CheckSelector`: a button that flips between 1, showing its child "NodePress", and 0, showing
/// "NodeUnPress". Its action runs on every update, changed or not.
class SelectorPingPong final : public ISelector {
public:
    static constexpr int kOff = 0;
    static constexpr int kOn = 1;

    bool IsSelector() const { return m_itemIndex == kOn; }

    void SetKey(int /*key*/) override {}
    int GetKey() const override { return 0; }
    void SetSelector(Callback<int> action) override { m_selectorAction = std::move(action); }
    void UpdateItemUI(int value) override;
    void SetUpdateUI(Callback<int> /*updateGroup*/) override {}

private:
    void Init() override;

    int m_itemIndex = kOff;
    Callback<int> m_selectorAction;
};

}  // namespace proDrav
