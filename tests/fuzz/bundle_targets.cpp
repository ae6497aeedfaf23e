// The targets for downloaded bundles. What loads is also shown, run for a moment and drawn.

#include "engine/assets/asset_bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/font.h"
#include "fuzz/rig.h"
#include "fuzz/targets.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr int kShownFrames = 10;

// The fuzzed bytes are always the asset "Part". Here they are reached in two hops, since the image
// names the texture "Page" and that names "Part" as its page.
constexpr const char* kPictureUser = R"({"name": "User", "Image": {"texture": "Page"}, "size": [300, 200]})";
constexpr const char* kPageTexture = R"({"page": "Part", "rect": [0, 0, 1, 1], "size": [1, 1]})";
// One texture is drawn in four ways, because each component makes its own use of the rectangle and
// size.
constexpr const char* kTextureUser = R"({"name": "User", "size": [300, 200], "Image": {"texture": "Part"},
    "Card": {"texture": "Part"}, "Particles": {"texture": "Part", "count": 3},
    "children": [{"name": "Whole", "size": [90, 90], "RawImage": {"texture": "Part"}}]})";
constexpr const char* kModelUser = R"({"name": "User", "Animator": {"glances": true},
    "MeshRenderer": {"model": "Part", "shader": "Shader/GorvishTextureOutline"}})";
constexpr const char* kFontUser = R"({"name": "User", "size": [300, 200],
    "Text": {"font": "Part", "text": "Bomb 12 炸弹", "wrap": true, "outline": 3}})";

/// Both in the world and on the screen's canvas.
void Show(Rig& rig, const std::shared_ptr<Template>& shown) {
    if (!shown) return;
    const ObjectRef copies[] = {shown->Instantiate(), shown->Instantiate(Scene::Current().Find("Canvas"))};
    rig.Step(kShownFrames);
    Renderer::DrawFrame();
    for (const ObjectRef& copy : copies) {
        // A copy may be null, or may have gone during the frames it was shown.
        if (copy) copy->Destroy();
    }
    // The extra frame lets the destruction take effect before the next input is shown.
    rig.Step(1);
}

// T's extension decides how the bytes are read: for Texture they become "Part.texture". The user
// template is shown only if the asset loads by itself, and the bundle stays alive until Show() is
// done.
template <Asset T>
void ShowAs(Rig& rig, std::string_view bytes, const char* user) {
    AssetBundle bundle({{"Part" + std::string(T::kExtension), std::string(bytes)},
                        {"Page.texture", kPageTexture},
                        {"User.template", user}});
    if (bundle.Load<T>("Part")) Show(rig, bundle.Load<Template>("User"));
}

}  // namespace

// The same bytes are judged once from memory and once as a file, and both must agree on whether
// they are a bundle.
void FuzzBundles(Rig& rig, std::string_view bytes) {
    rig.NeedGame();
    const auto bundle = AssetBundle::FromMemory(bytes);
    // The update tests a download this way before it lets the bundle in.
    Require(AssetBundle::IsBundleFile(rig.DataDir().Write("fuzzed.assetbundle", bytes)) == (bundle != nullptr),
            "a bundle's file is judged otherwise than its bytes");
    if (bundle) Show(rig, bundle->MainAsset<Template>());
}

// The bytes go in as a template directly, so an input needn't be a well-formed bundle to reach the
// template reader.
void FuzzTemplates(Rig& rig, std::string_view bytes) {
    rig.NeedGame();
    AssetBundle bundle(AssetBundle::Files{{"Part.template", std::string(bytes)}});
    Show(rig, bundle.Load<Template>("Part"));
}

// One input is tried as five kinds of asset, each with a user that puts it to work.
void FuzzAssets(Rig& rig, std::string_view bytes) {
    rig.NeedGame();
    ShowAs<TexturePage>(rig, bytes, kPictureUser);
    ShowAs<Texture>(rig, bytes, kTextureUser);
    ShowAs<Model>(rig, bytes, kModelUser);
    ShowAs<Font>(rig, bytes, kFontUser);
    ShowAs<AudioClip>(rig, bytes, R"({"name": "User", "AudioSource": {"clip": "Part"}})");
}

}  // namespace fuzz
