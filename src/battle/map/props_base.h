#pragma once

#include "battle/battle_enums.h"
#include "battle/node_pos.h"

namespace proDrav {

/// One prop, lying on the map or waiting in the pool. `PropsHandle` owns it. It has no collider: a character takes
/// it by entering its cell.
class PropsBase {
public:
    void TryCreateProps(NodePos pos, ScreenPropsType kind);
    void PlaceProps(NodePos pos) const;
    void IntoPool() const;
    void RemoveAtAll() const;

    ScreenPropsType Type() const { return m_type; }

private:
    ScreenPropsType m_type = ScreenPropsType::Not;
    ObjectRef m_obj;
};

}  // namespace proDrav
