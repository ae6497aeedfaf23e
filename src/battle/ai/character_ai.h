#pragma once

#include "battle/characters/character_base.h"

namespace proDrav {

struct MapNode;

/// A computer player's character. It walks where its driver points, and tells the driver when its plan no longer
/// holds. `AIHandle` owns it.
class CharacterAI final : public CharacterBase {
public:
    void SetAI(SingleAIHandle& driver) override;
    void Update() override;
    void ShowLog() override {}
    void OnSecond() { ShowLog(); }
    /// Null outside the map, and before the character is made.
    const MapNode* GetMapNode(NodePos pos) const;

    void FromHelpResurgence() override;
    void DieHandle() override;
    void Resurgence() override;

private:
    void InitProperty() override;
    Color Tint() const override { return {.a = 0}; }
    void GetRide(ScreenPropsType kind) override;
    void RemoveRide(ScreenPropsType kind) override;

    void ReplanAfter(float seconds);

    Ref<SingleAIHandle> m_AI;
};

}  // namespace proDrav
