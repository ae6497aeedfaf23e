#pragma once

#include <vector>

#include "ui/framework/base_panel.h"

namespace proDrav {

class PanelMatchLoadingItem;
struct CharacterInfo;

/// The versus screen, which introduces the participants while the match is set up.
class PanelMatchLoading final : public BasePanel {
public:
    static constexpr std::string_view kName = "PanelMatchLoading";

    void ShowInfo(const CharacterInfo& player, const std::vector<CharacterInfo>& computers);
    void RemoveAtAll() override;

private:
    /// A group of cards that fills from its first child on.
    struct Column {
        ObjectRef node;
        std::vector<Ref<PanelMatchLoadingItem>> cards;
        std::size_t next = 0;
    };

    void OnInit() override;
    void AddEvent() override;
    Column CollectCards(std::string_view path) const;
    /// `number` counts the participants from the player, who is 0.
    void Seat(const CharacterInfo& info, int number);
    Column* ColumnOf(const CharacterInfo& info, int number);
    void OnOneSecond();
    void ShowProgress();

    Column m_left;
    Column m_leftSelf;
    Column m_right;
    float m_flProgress = 0;
};

}  // namespace proDrav
