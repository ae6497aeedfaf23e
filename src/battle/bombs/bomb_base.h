#pragma once

#include <memory>

#include "battle/node_pos.h"
#include "framework/str_delay.h"

namespace engine {
class Collider;
class Material;
class Texture;
}  // namespace engine

namespace proDrav {

class BombMono;
class CharacterBase;

/// One bomb with its fuse, live on the map or parked for the next use. `BombHandle` owns it and works out the blast.
class BombBase final : public engine::Tracked {
public:
    /// Makes the scene object and lays the bomb for the first time.
    void CreateBomb(NodePos pos, int force, Callback<BombBase&> onExplode);
    /// Lays the bomb: it becomes solid and its fuse starts.
    void PlacePos(NodePos pos, int force);
    /// Slides the bomb, in full view, to `target`, which is its cell from now on, with a fresh fuse.
    void PushingPos(NodePos target, float seconds, const Callback<BombBase&>& onArrival);

    void ExplodeAction();
    void RemoveExplodeDelay() const;
    /// Takes the spent bomb off the map and gives it back to its owner's supply.
    void ExploadHandle();
    void RemoveAtAll();

    void SetCharacter(const Ref<CharacterBase>& owner) { m_Character = owner; }
    void SetTexture(std::shared_ptr<engine::Texture> skin) const;
    void SwitchTransperent(bool isHidden) const;

    const Ref<CharacterBase>& GetCharacter() const { return m_Character; }
    NodePos GetNode() const { return m_nodePos; }
    ObjectRef GetTran() const { return m_obj; }
    int Force() const { return m_intForce; }
    bool IsExplode() const { return m_isExplode; }

private:
    void Init();
    /// Hides the bomb if its cell is a hiding place.
    void TakeCover();
    void LightFuse();
    /// Blocks everyone but those who stand on the bomb, until they have walked off it.
    void Harden();
    void OnLeave(engine::Collider& other);

    Ref<CharacterBase> m_Character;
    NodePos m_nodePos;
    int m_intForce = 0;
    bool m_isExplode = false;
    Callback<BombBase&> m_acitonExplode;
    strDelay m_delExplode;

    ObjectRef m_obj;
    ObjectRef m_objShadow;
    ObjectRef m_objEffect;
    Ref<engine::Material> m_mat;
    Ref<engine::Collider> m_Col;
    Ref<BombMono> m_mono;
    std::vector<Ref<engine::Collider>> m_listIgnore;
};

}  // namespace proDrav
