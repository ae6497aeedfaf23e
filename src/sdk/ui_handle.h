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

    engine::Ref<engine::Text> m_txt;
    /// Its parent is centred on the screen.
    engine::ObjectRef m_adBox;

    // The box's size and centre in thousandths of the screen, from the top left.
    int m_percentWidth = 0;
    int m_percentHeight = 0;
    int m_percentLeft = 0;
    int m_percentTop = 0;
};

}  // namespace proDrav
