/*
 * Follows the steps of a match to create the computer players, start their thinking, pause them
 * and resume them. A character and its driver are made as a pair and kept in two lists; the driver
 * decides and the character acts. Main holds non-owning references to the characters, so teardown
 * has to withdraw those as well.
 */
#include "battle/ai/ai_handle.h"

#include "framework/main_manager.h"
#include "framework/tools_manager.h"

namespace proDrav {
namespace {

constexpr float kTickSeconds = 0.5f;

}  // namespace

void AIHandle::OnGameStep(GameStep from, GameStep to) {
    using enum GameStep;
    if (from == LoadScreen && to == EnterBattle) {
        for (const CharacterInfo& info : m_listChara) CreateAI(info);
    } else if (from == EnterBattle && to == StartBattleGame) {
        // The tick chain starts here and not on resuming: a second chain would overwrite
        // m_dlyStrategyRepet, and RemoveAtAll could then cancel just one of them.
        StrategyRepet();
    } else if (from == StartBattleGame && to == PauseBattleGame) {
        StopAllAI();
    } else if (from == PauseBattleGame && to == StartBattleGame) {
        RecoverAllAI();
    }
}

void AIHandle::CreateAI(const CharacterInfo& info) {
    CharacterAI& character = *m_listCharacter.emplace_back(std::make_unique<CharacterAI>());
    character.Pattern = Main().GetGamePattern();
    character.Index = info.Index;
    character.HeadIcon = info.HeadIcon;
    character.m_strNickName = info.NickName;
    character.Create(info.type, info.Team);

    SingleAIHandle& driver = *m_listAI.emplace_back(std::make_unique<SingleAIHandle>());
    // Init reads the character's aureole, so the character has to be set first.
    driver.SetCharacter(character);
    driver.Init();
    character.SetAI(driver);
    Main().ListAllChatacter.emplace_back(character);
}

void AIHandle::StrategyRepet() {
    for (const auto& driver : m_listAI) driver->StrategyHandle();
    m_dlyStrategyRepet = Tools().DelayCall(kTickSeconds, Bind(&AIHandle::StrategyRepet));
}

void AIHandle::RemoveAtAll() {
    Tools().RemoveDelay(m_dlyStrategyRepet);
    // Drivers go first because their RemoveAtAll also tears down the character, which must still
    // exist then. The exchange empties the member before the loop, so calls made meanwhile find no
    // drivers.
    for (std::unique_ptr<SingleAIHandle>& driver : std::exchange(m_listAI, {})) {
        driver->RemoveAtAll();
        engine::DropAtFrameEnd(std::move(driver));
    }
    for (std::unique_ptr<CharacterAI>& character : std::exchange(m_listCharacter, {})) {
        // Main's reference has to go while this list's owner still keeps the character alive.
        std::erase(Main().ListAllChatacter, Ref<CharacterBase>(*character));
        engine::DropAtFrameEnd(std::move(character));
    }
    m_listChara.clear();
}

void AIHandle::CheckExplode(std::span<const ExplodeNodePos> cells) const {
    for (const auto& character : m_listCharacter) character->CheckExplode(cells);
}

// Null when the object belongs to none of the computer players.
Ref<CharacterBase> AIHandle::FromTranGetAI(const ObjectRef& object) const {
    for (const auto& character : m_listCharacter) {
        if (character->FromTranGetCharacter(object)) return character.get();
    }
    return nullptr;
}

std::vector<Ref<CharacterBase>> AIHandle::GetCharacters() const {
    std::vector<Ref<CharacterBase>> characters;
    for (const auto& character : m_listCharacter) characters.emplace_back(*character);
    return characters;
}

void AIHandle::StopAllAI() const {
    for (const auto& driver : m_listAI) driver->StopAI();
}

void AIHandle::RecoverAllAI() const {
    for (const auto& driver : m_listAI) driver->RecoverAI();
}

void AIHandle::RandomTargetAI() const {
    for (const auto& driver : m_listAI) driver->RandomTarget();
}

void AIHandle::TestAIFindPath(NodePos target) const {
    if (!m_listAI.empty()) m_listAI.front()->TestAIFindPath(target);
}

}  // namespace proDrav
