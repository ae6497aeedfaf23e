#pragma once

#include "framework/str_delay.h"
#include "ui/framework/base_panel_extend.h"
#include "ui/framework/model_stand.h"

namespace proDrav {

/// The lobby: the player's role on its stand, the modes with their short pairing wait, and the doors to every other
/// screen. It is built afresh on every return, and so reads the stored progress only once.
class PanelMain final : public BasePanelExtend {
public:
    static constexpr std::string_view kName = "PanelMain";

private:
    void Init() override;
    void AddEvent() override;
    void Destroy() override;

    static void GrantFirstRunData();
    void ShowRole(int roleIndex);
    void ShowLevel();
    void ShowBomb();
    void OfferLeisureGames();
    /// Opens the sign-in screen when today's reward waits. 0 once every day has been claimed, else 1.
    int ChangeSign();

    void AddDoors();

    void BeginPairing(GamePattern pattern);
    void ContinuePairing();
    void CancelPairing();
    void ShowPairing(bool isPairing);
    static void StartGame(GamePattern pattern);

    BindUI* m_ui = nullptr;
    ModelStand m_stand;
    strDelay m_leisureDelay;

    GamePattern m_patterSelect = GamePattern::Standard;
    int m_intTargetWaitTime = 1;
    int m_intWaitTime = 0;
    strDelay m_waitDelay;
};

}  // namespace proDrav
