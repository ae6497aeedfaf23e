#pragma once

#include "engine/core/ordered_map.h"
#include "ui/battle/score_board.h"

namespace proDrav {

/// The heads of both teams. Those of the eliminated turn grey.
class ClassicalBoard final : public ScoreBoard {
public:
    void ShowKill(const CharacterBase& victim) override;

private:
    void Init() override;

    engine::OrderedMap<Ref<const CharacterBase>, Ref<RawImage>> m_icons;
};

}  // namespace proDrav
