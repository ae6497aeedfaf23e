/*
 * Gives a prop its object in the scene: a parent on the floor, with the model of its kind raised
 * above it as a child. Placing and pooling just move that parent and switch it on or off, so a
 * reused prop loads nothing.
 */
#include "battle/map/props_base.h"

#include "engine/core/log.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kModelHeight = 0.5f;

}  // namespace

void PropsBase::TryCreateProps(NodePos pos, ScreenPropsType kind) {
    m_type = kind;
    m_obj = Tools().ResourcesLoad("Map/PropsParent", pos.ToWorld());
    // The kind is kept even so, and `PlaceProps` and `IntoPool` then do nothing.
    if (!m_obj) return;
    Tools().ResourcesLoad(fmt::format("Map/Props/{}", engine::EnumName(kind)), pos.ToWorld(kModelHeight), kUnturned,
                          m_obj);
    Main().SetToMapGroup(m_obj, SetParentType::Props);
}

void PropsBase::PlaceProps(NodePos pos) const {
    if (!m_obj) return;
    m_obj->SetPosition(pos.ToWorld());
    m_obj->SetActive(true);
}

void PropsBase::IntoPool() const {
    if (!m_obj) return;
    m_obj->SetPosition(CommonHandle::ExplodeInPoolPos);
    m_obj->SetActive(false);
}

void PropsBase::RemoveAtAll() const { Tools().DestroyObj(m_obj); }

}  // namespace proDrav
