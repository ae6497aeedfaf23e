/*
 * Takes one bomb through its rounds of use: laying, burning down, sliding when pushed, and parking
 * out of sight. Every laying goes through PlacePos, which clears what the last use left behind,
 * lights the fuse and lets the collider turn solid a moment later. When the fuse ends, the
 * callback given to CreateBomb works out the blast and comes back to ExploadHandle, which parks
 * the bomb. m_listIgnore holds the colliders that may still pass through the bomb.
 */
#include "battle/bombs/bomb_base.h"

#include "battle/bombs/bomb_mono.h"
#include "battle/characters/character_base.h"
#include "engine/core/log.h"
#include "engine/render/surface.h"
#include "framework/common_handle.h"
#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kHardenSeconds = 0.01f;

}  // namespace

void BombBase::CreateBomb(NodePos pos, int force, Callback<BombBase&> onExplode) {
    m_nodePos = pos;
    m_obj = Tools().ResourcesLoad("Bomb/Bomb");
    if (!m_obj) return;

    m_mono = m_obj->Add<BombMono>();
    m_mono->LeaveAction = Bind(&BombBase::OnLeave);
    m_Col = m_obj->Find<engine::Collider>("Col");
    m_mat = m_obj->Find<engine::Surface>("Model/Bomb")->GetMaterial();
    m_objShadow = m_obj->Find("Shadow");
    m_objEffect = m_obj->Find("Model/Bomb/Effect");
    m_acitonExplode = std::move(onExplode);
    PlacePos(pos, force);
}

void BombBase::PlacePos(NodePos pos, int force) {
    if (!m_obj) return;
    m_nodePos = pos;
    m_intForce = force;
    m_obj->SetPosition(pos.ToWorld());
    Init();
}

void BombBase::Init() {
    // A bomb from the pool may still let through the characters of its last use. Those pairs must
    // collide again first, or someone could walk through the newly laid bomb.
    for (const Ref<engine::Collider>& ignored : std::exchange(m_listIgnore, {})) {
        if (ignored) m_Col->Ignore(*ignored, false);
    }
    m_Col->SetEnabled(false);
    m_isExplode = false;
    m_obj->SetActive(true);
    Main().SetToMapGroup(m_obj, SetParentType::Bomb);
    TakeCover();

    Tools().DelayCall(kHardenSeconds, Bind(&BombBase::Harden));
    LightFuse();
}

void BombBase::TakeCover() { SwitchTransperent(Main().TryInSet2Hide(m_nodePos, *this)); }

void BombBase::LightFuse() {
    RemoveExplodeDelay();
    m_delExplode = Tools().DelayCall(CommonHandle::ExplodeTime, Bind(&BombBase::ExplodeAction));
}

void BombBase::Harden() {
    // Nothing cancels the delay that Init starts, so a bomb that goes off before it ends must not
    // turn solid while it lies in the pool.
    if (m_isExplode) return;
    for (const Ref<CharacterBase>& character : Main().ListAllChatacter) {
        if (character->GetNodePos() != m_nodePos || !character->m_capCol->IsRunning()) continue;
        m_Col->Ignore(*character->m_capCol);
        m_listIgnore.push_back(character->m_capCol);
    }
    m_Col->SetEnabled(true);
    m_mono->SetEnabled(!m_listIgnore.empty());
}

void BombBase::OnLeave(engine::Collider& other) {
    // Colliders that were never let through are passed over. Harden may append a collider that is
    // listed already, for instance after a push; std::erase takes out all copies, so one exit is
    // enough.
    if (std::erase(m_listIgnore, Ref<engine::Collider>(other)) == 0) return;
    m_Col->Ignore(other, false);
    m_mono->SetEnabled(!m_listIgnore.empty());
}

void BombBase::PushingPos(NodePos target, float seconds, const Callback<BombBase&>& onArrival) {
    if (!m_obj) return;
    // The new cell counts at once, so a danger scan during the slide already covers the place
    // where the bomb will stop.
    m_nodePos = target;
    LightFuse();
    SwitchTransperent(false);
    engine::Tween::Move(m_obj, target.ToWorld(), seconds).OnComplete(Bind([this, onArrival] {
        Harden();
        TakeCover();
        onArrival(*this);
    }));
}

void BombBase::ExplodeAction() {
    if (m_acitonExplode) {
        m_acitonExplode(*this);
    } else {
        engine::Log("没有爆炸事件");
    }
}

void BombBase::RemoveExplodeDelay() const { Tools().RemoveDelay(m_delExplode); }

void BombBase::ExploadHandle() {
    m_isExplode = true;
    RemoveExplodeDelay();
    // Evens out the count that BombHandle::PlaceBomb raised; a bomb without an owner has none to
    // lower.
    if (m_Character) --m_Character->ScreenBomb;
    if (!m_obj) return;
    m_obj->SetPosition(CommonHandle::ExplodeInPoolPos);
    m_obj->SetActive(false);
}

void BombBase::RemoveAtAll() {
    RemoveExplodeDelay();
    Tools().DestroyObj(m_obj);
}

void BombBase::SetTexture(std::shared_ptr<engine::Texture> skin) const {
    if (m_mat) m_mat->SetTexture("_MainTex", std::move(skin));
}

void BombBase::SwitchTransperent(bool isHidden) const {
    if (m_mat) m_mat->SetColor("_Color", {.a = isHidden ? 0.0f : 1.0f});
    Tools().SwitchObj(m_objShadow, !isHidden);
    Tools().SwitchObj(m_objEffect, !isHidden);
}

}  // namespace proDrav
