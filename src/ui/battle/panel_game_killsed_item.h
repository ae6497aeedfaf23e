#pragma once

#include "ui/framework/bind_prefab.h"

namespace proDrav {

class CharacterBase;

/// One entry of the kill feed. It removes itself.
class PanelGameKillsedItem final : public BindPrefab {
public:
    static void Add(const ObjectRef& feed, const CharacterBase& killer, const CharacterBase& victim);

private:
    void Init() override;
    /// Fills the elements whose names begin with `side`.
    void ShowSide(const std::string& side, const CharacterBase& character) const;
};

}  // namespace proDrav
