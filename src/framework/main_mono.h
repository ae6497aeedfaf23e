#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/engine_names.h"

namespace engine {
class AssetBundle;
class AudioSource;
class Button;
class RawImage;
class RenderTexture;
class Texture;
}  // namespace engine

namespace proDrav {

class BundleCache;

/// The root component of the main scene. It starts the game, turns the engine's calls into `MainManager`'s events, and
/// holds the parts of the scene that the managers work with.
class MainMono final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Stores what a new player starts with.
    static void InitShopData();

    /// Tries the account server's word check by hand, and logs the reply.
    static engine::Routine Post();

    // ---- Pictures, which arrive in a later frame. A raw image that has gone by then is left alone.

    /// The house picture `index`: the one that ships with the game, or else the one that was saved.
    void ReadPictrue(int index, const Ref<engine::RawImage>& raw);
    void ReadWinPictrue(const Ref<engine::RawImage>& raw);
    /// Shows the fall-back picture when the fetch fails.
    void LoadImage(const std::string& url, const Ref<engine::RawImage>& raw);
    /// Calls back only with a picture.
    void ReadNetImage(const std::string& url, Callback<std::shared_ptr<engine::Texture>> callback);
    /// Takes the body of an HTTP error for a picture too. The picture keeps its own size.
    void ReadNetImage2(const std::string& url, Vec2 size, const Ref<engine::RawImage>& raw);
    /// Shows the button once its picture has come, at that picture's size.
    void CheckSDKButton(const Ref<engine::Button>& button, const std::string& url);

    // ---- Bundles

    /// What `ABHandle` has loaded in this run.
    static BundleCache& Bundles();
    void GetAssetBundle(const std::string& url, Callback<std::shared_ptr<engine::AssetBundle>> callback);

    // ---- Set by the scene

    ObjectRef m_tranCanvas;
    ObjectRef m_tranCanvasWindow;
    ObjectRef m_tranCanvasTip;
    ObjectRef tranCanvasMiddle;
    ObjectRef m_tranCanvasBack;
    ObjectRef m_tranEffectGroup;
    std::vector<Color> defaultHouseBgColor;
    Ref<engine::RenderTexture> m_renGet;
    Ref<engine::RenderTexture> m_renWin;
    Ref<engine::AudioSource> m_auBG;
    Ref<engine::AudioSource> m_auFrontLoop;
    /// Copied `AudioNumber` times into `m_listAudio`, the sources of one-shot sounds.
    Ref<engine::AudioSource> m_auFront;
    int AudioNumber = 0;

    std::vector<Ref<engine::AudioSource>> m_listAudio;

private:
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void CreateAudio();
    static engine::Routine OnOneSecond();
    static engine::Routine OnFixedTimeSecond();
};

}  // namespace proDrav
