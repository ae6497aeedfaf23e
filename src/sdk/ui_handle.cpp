/*
 * Passes button presses on to KivGame, one kind of advert each, and logs them first. The express
 * advert also needs a place, which is worked out afresh from the box at every opening.
 */
#include "sdk/ui_handle.h"

#include "engine/host/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/log_mag.h"
#include "sdk/kiv_game.h"

namespace proDrav {
namespace {

/// The box is laid out for a screen of this height, whatever its width.
constexpr float kDesignHeight = 2248;
constexpr int kNativeBannerHeight = 100;

// The cast drops the fraction: 1 of 3 gives 333.
int Thousandths(float part, float whole) { return static_cast<int>(part / whole * 1000); }

}  // namespace

void UIHandle::Describe(engine::Fields& fields) { fields("txt", txt)("adBox", adBox); }

void UIHandle::CallBanner() {
    LogMag::Log("调用CallBanner");
    KivGame::OpenAdBanner();
}

void UIHandle::CallNativeBanner() {
    LogMag::Log("调用CallNativeBanner");
    KivGame::OpenAdNativeBanner(kNativeBannerHeight);
}

void UIHandle::CallInters() {
    LogMag::Log("调用CallInters");
    KivGame::OpenAdInters();
}

void UIHandle::CallNativeInters() {
    LogMag::Log("调用CallNativeInters");
    KivGame::OpenAdNativeInters();
}

void UIHandle::OpenAD() {
    LogMag::Log("调用OpenAD");
    KivGame::OpenAd(Bind(&UIHandle::Callback));
}

void UIHandle::OpenExpress() {
    LogMag::Log("调用OpenExpress");
    Calculation();
    KivGame::OpenAdExpress(percentTop, percentLeft, percentWidth, percentHeight);
}

void UIHandle::Calculation() {
    // The width that the design height has at the screen's proportions: 1080 by 2400 pixels gives
    // 2248 / 2400 * 1080 = 1011.6.
    const float designWidth =
        kDesignHeight / static_cast<float>(engine::Screen::Height()) * static_cast<float>(engine::Screen::Width());
    const engine::Vec2 size = adBox->Size();
    const engine::Vec3 centre = adBox->LocalPosition();
    percentWidth = Thousandths(size.x, designWidth);
    percentHeight = Thousandths(size.y, kDesignHeight);
    percentLeft = Thousandths(designWidth / 2 + centre.x, designWidth);
    // Positions count upwards from the centre, the result downwards from the top: a y of 562 gives
    // (1124 - 562) / 2248, so 250.
    percentTop = Thousandths(kDesignHeight / 2 - centre.y, kDesignHeight);
}

}  // namespace proDrav
