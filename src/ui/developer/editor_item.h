#pragma once

#include "battle/battle_enums.h"
#include "engine/render/texture.h"
#include "ui/framework/bind_prefab.h"

namespace proDrav {

/// One cell of the map editor's grid.
class EditorItem final : public BindPrefab {
public:
    void SetClickAction(Callback<> action);

    MapNodeType Type() const { return type; }
    void SetType(MapNodeType newType, engine::TexturePtr picture);

    /// A cell's template may carry a drop-down of variants, which only the later types offer.
    void OfferVariants();

private:
    void Init() override {}
    void LogVariant(int index) const;

    MapNodeType type = MapNodeType::Not;
};

}  // namespace proDrav
