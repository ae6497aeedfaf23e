#pragma once

#include "ui/framework/bind_prefab.h"

namespace proDrav {

struct CharacterInfo;

/// One participant's card on the versus screen. It is hidden until it is filled.
class PanelMatchLoadingItem final : public BindPrefab {
public:
    void Show(const CharacterInfo& info, bool isPlayer);

private:
    void Init() override { RTransform()->SetActive(false); }
};

}  // namespace proDrav
