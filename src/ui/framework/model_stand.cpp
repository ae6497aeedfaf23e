#include "ui/framework/model_stand.h"

#include "battle/battle_enums.h"
#include "engine/core/log.h"
#include "engine/host/screen.h"
#include "engine/render/animator.h"
#include "framework/tools_manager.h"
#include "ui/framework/rocker_listener.h"

namespace proDrav {
namespace {

constexpr float kFacingViewer = 180;

}  // namespace

void ModelStand::Init(const ObjectRef& parent, float scale) {
    m_parent = parent;
    m_scale = scale;
}

bool ModelStand::Show(int roleIndex) {
    ObjectRef& model = m_charaModel[roleIndex];
    if (!model) model = Load(roleIndex);
    if (!model) {
        engine::Log("没找到角色");
        return false;
    }
    if (m_objCurModel && m_objCurModel != model) m_objCurModel->SetActive(false);
    m_objCurModel = model;
    m_objCurModel->SetActive(true);
    return true;
}

ObjectRef ModelStand::Load(int roleIndex) const {
    const std::string path = fmt::format("Panel3D/{}", engine::EnumName(static_cast<CharacterType>(roleIndex)));
    const ObjectRef model = Tools().ResourcesLoad(path, {}, {1, 0, 0, 0}, m_parent);
    if (!model) return nullptr;
    model->SetLocalPosition({});
    model->SetLocalEuler({0, kFacingViewer, 0});
    model->SetLocalScale(Vec3(m_scale));
    return model;
}

void ModelStand::Play(std::string_view state) const {
    if (m_objCurModel) m_objCurModel->Get<engine::Animator>()->Play(state);
}

void ModelStand::TurnByDragging(const ObjectRef& area) {
    const auto listener = Tools().GetOrAddComponent<RockerListener>(area);
    listener->onPointerDown.Add(Bind(&ModelStand::OnPress));
    listener->onDrag.Add(Bind(&ModelStand::OnDrag));
}

void ModelStand::OnPress(const engine::Touch& touch) {
    // Each press begins a drag of its own, which turns by its own way alone, not from where the last one ended.
    m_v2LastPos = touch.position;
}

void ModelStand::OnDrag(const engine::Touch& touch) {
    const Vec2 last = std::exchange(m_v2LastPos, touch.position);
    if (!m_objCurModel) return;
    // Pointers report design units, but the model turns a degree for each pixel the finger crosses on the screen.
    m_objCurModel->Rotate({0, (last.x - touch.position.x) * engine::Screen::PixelsPerUnit(), 0});
    Play("Diz");
}

}  // namespace proDrav
