#pragma once

#include "battle/ai/character_ai.h"
#include "battle/ai/single_ai_handle.h"
#include "battle/match/character_info.h"
#include "battle/phase_handle.h"

namespace proDrav {

/// Makes the computer players for each match, owns them and their drivers, and lets them all think twice a second.
/// `MainManager` owns it.
class AIHandle final : public PhaseHandle {
public:
    /// The computer players' records for the coming match.
    void SetCharacterInfo(std::vector<CharacterInfo> infos) { m_listChara = std::move(infos); }
    void RemoveAtAll();

    void CheckExplode(std::span<const ExplodeNodePos> cells) const;
    Ref<CharacterBase> FromTranGetAI(const ObjectRef& object) const;
    std::vector<Ref<CharacterBase>> GetCharacters() const;

    void StopAllAI() const;
    void RecoverAllAI() const;
    void RandomTargetAI() const;
    /// Sends the first computer player to `target`.
    void TestAIFindPath(NodePos target) const;

private:
    void OnGameStep(GameStep from, GameStep to) override;
    void CreateAI(const CharacterInfo& info);
    void StrategyRepet();

    std::vector<CharacterInfo> m_listChara;
    std::vector<std::unique_ptr<CharacterAI>> m_listCharacter;
    std::vector<std::unique_ptr<SingleAIHandle>> m_listAI;
    strDelay m_dlyStrategyRepet;
};

}  // namespace proDrav
