#pragma once

#include <map>

#include "battle/battle_enums.h"
#include "battle/bombs/bomb_base.h"
#include "battle/phase_handle.h"

namespace proDrav {

/// All bombs of the match: lays, pushes and sets them off, and knows which cells they threaten. `MainManager` owns it.
class BombHandle final : public PhaseHandle {
public:
    void RemoveAtAll();

    /// Null when the character's cell holds a bomb already.
    Ref<BombBase> PlaceBomb(CharacterBase& character);
    /// Lays a strong bomb that belongs to nobody.
    void TestPlaceBomb(NodePos pos);
    /// Sends the bomb at `object` away from the character until something is in its way.
    void PushingBomb(const CharacterBase& character, const ObjectRef& object);
    /// Sets off the bomb on the cell of `object`.
    void ExplodeBomb(const ObjectRef& object);

    Ref<BombBase> FromTranGetBomb(const ObjectRef& object) const;
    /// A sliding bomb is on no cell.
    bool CheckPosHasBombs(NodePos pos) const { return m_dicBomb.contains(pos); }

    /// The cells that the live bombs would blast, each on its own.
    const std::vector<NodePos>& GetDangerNode();
    /// The same, but up to 0.3 s old, so that one scan serves every computer player.
    const std::vector<NodePos>& GetPublicDangerNode();
    /// With `show`, the cells glow for a moment.
    static std::vector<NodePos> GetSingleBombDangerNode(const Ref<BombBase>& bomb, bool show);

private:
    friend class Explosion;

    void OnGameStep(GameStep from, GameStep to) override;

    BombBase& MakeBomb(NodePos pos, int force, const Ref<CharacterBase>& owner);
    std::shared_ptr<engine::Texture> SkinOf(BombType type);
    BombBase* BombAt(NodePos pos) const;
    void OnPushArrival(BombBase& bomb);
    void Explode(BombBase& bomb);
    /// Moves a bomb that has gone off to the pool.
    void Retire(BombBase& bomb);

    std::vector<std::unique_ptr<BombBase>> m_listScreenBomb;
    std::vector<std::unique_ptr<BombBase>> m_listPoolBomb;
    std::map<NodePos, BombBase*> m_dicBomb;
    std::map<BombType, std::shared_ptr<engine::Texture>> m_dicBombType;

    std::vector<NodePos> m_listThisExplodeNode;
    bool m_isNewForPublicDangerNode = false;
};

}  // namespace proDrav
