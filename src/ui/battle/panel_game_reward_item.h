#pragma once

#include "ui/framework/bind_prefab.h"

namespace proDrav {

class CharacterBase;

/// One row of the Personal mode's ranking.
class PanelGameRewardItem final : public BindPrefab {
public:
    void Show(const CharacterBase& character) const;

private:
    void Init() override {}
};

}  // namespace proDrav
