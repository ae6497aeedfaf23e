#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace proDrav {

/// Controls for trying the adverts out: each operation is meant for a button, and opens one kind.
class UIHandle final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void CallBanner();
    void CallNativeBanner();
    void CallInters();
    void CallNativeInters();
    void OpenAD();
    /// Opens the express advert where the placement box is.
    void OpenExpress();
    /// The test video's reward, which is nothing.
    void Callback() {}

private:
    void Calculation();

    engine::Ref<engine::Text> txt;
    /// Its parent is centred on the screen.
    engine::ObjectRef adBox;

    // The box's size and centre in thousandths of the screen, from the top left.
    int percentWidth = 0;
    int percentHeight = 0;
    int percentLeft = 0;
    int percentTop = 0;
};

}  // namespace proDrav
