#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/framework/ui_names.h"

namespace proDrav {

/// The gold and diamond balances with their top-up buttons. A component of the templates, which keeps itself up to
/// date for as long as its object lives.
class NodeMoney final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;

    void ShowGold(const std::string& text);
    void ShowDiamonds(int balance);

    Ref<Text> txtMoney;
    Ref<Text> txtDiamond;
    Ref<Button> btnAddGold;
    Ref<Button> btnAddDiamond;
};

}  // namespace proDrav
