/*
 * Paints small scenes into a picture of 200 by 100 pixels and checks single pixels, whole pictures
 * or the list of things to draw. The fixture's camera looks straight down, so a greater z is
 * higher up in the picture, and canvas patches are painted over that world. Most tests change one
 * property between captures, so each Capture has to show the scene as it is at that moment.
 */
#include "engine/render/renderer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/surface.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Allows each colour channel to be off by 2 for rounding and does not compare alpha.
MATCHER_P(Is, expected, "") {
    *result_listener << fmt::format("it is {} {} {}", arg.r, arg.g, arg.b);
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <= 2;
}

/// Fills its rectangle.
struct Patch final : Drawable {
    // Without a texture the pointer is null and the colour alone fills the rectangle.
    void Draw(Painter& painter) override { painter.Quad(texture.get(), Object().LocalRect(), color); }
    bool ClipsChildren() const override { return clips; }

    TexturePtr texture;
    Color color;
    bool clips = false;
};

// Both bitmaps must have the same size, since the width and height of the first bound the reads
// from both.
int CountDifferent(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (int i = 0; i < a.Width() * a.Height(); ++i) count += a.Data()[i] != b.Data()[i] ? 1 : 0;
    return count;
}

/// A black world seen from above: 200 by 100 pixels, 50 to a unit.
class RendererTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Resize(200, 100);
        // Size 1 is half the height in view, so 2 units fill the 100 pixels.
        Build(R"({"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "Camera": {"size": 1}})");
    }

    static Ref<Patch> AddPatch(const ObjectRef& parent, Vec2 size, Color color) {
        const ObjectRef object = SceneObject::Create("Patch", parent);
        object->SetSize(size);
        const Ref<Patch> patch = object->Add<Patch>();
        patch->color = color;
        return patch;
    }

    static ObjectRef AddCanvas() { return Build(R"({"name": "Canvas", "Canvas": {}})"); }

    static ObjectRef AddBomb(const ObjectRef& parent = nullptr) {
        return Build(R"({"name": "Bomb", "position": [0, 0, -0.4], "rotation": [90, 0, 0], "MeshRenderer":
            {"model": "Bomb/Ball", "shader": "Shader/GorvishTransfparent", "colors": {"_OutlineColor": "#ff0000"}}})",
                     parent);
    }

    // Paints anew on each call. This pixel shows the world's origin and the middle of the canvas.
    static Pixel Middle() { return Renderer::Capture().At(100, 50); }
};

TEST_F(RendererTest, TheWorldIsPaintedByLayerAndThenByRow) {
    const ObjectRef near = Build(R"({"name": "Near", "position": [0, 0, -0.2], "Card": {"color": "#ff0000"}})");
    // Higher up and so closer to the camera than the red card, but its row is further back. Where
    // the two overlap, in pixel rows 35 to 65, red must win: the row decides, not the height.
    const ObjectRef far = Build(R"({"name": "Far", "position": [0, 5, 0.2], "Card": {"color": "#00ff00"}})");
    Build(R"({"name": "Floor", "position": [0, 0, -0.4], "Card": {"color": "#0000ff", "layer": "Floor"}})");
    const Bitmap picture = Renderer::Capture();
    EXPECT_THAT(picture.At(100, 18), Is(kGreen));
    EXPECT_THAT(picture.At(100, 50), Is(kRed));
    EXPECT_THAT(picture.At(100, 92), Is(kBlue));
    EXPECT_THAT(picture.At(60, 50), Is(kBlack));

    near->SetActive(false);
    far->SetOpacity(0.5f);
    // Half green over the blue floor, which reaches from pixel row 45 to 95.
    EXPECT_THAT(Middle(), Is(Pixel{0, 128, 127}));
}

TEST_F(RendererTest, AMeshTakesItsRowAmongCardsAndFadesAsAWhole) {
    const ObjectRef bomb = AddBomb();
    const Ref<Material> material = bomb->Get<Surface>()->GetMaterial();
    const Bitmap solid = Renderer::Capture();
    ASSERT_THAT(solid.At(100, 50), testing::Not(Is(kBlack)));
    int edge = 0;
    while (solid.At(edge, 50).r < 200) ++edge;
    // The scan stops at the first strongly red pixel from the left. Little green in it tells the
    // red outline from a bright part of the model.
    EXPECT_LT(solid.At(edge, 50).g, 128) << "the outline comes first";

    material->SetColor("_Color", {1, 1, 1, 0.5f});
    const Pixel full = solid.At(100, 50);
    // Exactly half of the solid colour over black: parts of the mesh hidden behind others must not
    // show through as it fades.
    EXPECT_THAT(Middle(), Is(Pixel{std::uint8_t(full.r / 2), std::uint8_t(full.g / 2), std::uint8_t(full.b / 2)}));
    material->SetColor("_Color", {1, 1, 1, 0});
    EXPECT_EQ(CountDifferent(Renderer::Capture(), Bitmap(200, 100, kBlack)), 0);
    // The alpha is still 0, but this shader does not fade by it, so the solid picture comes back.
    material->SetShader(Resources().Load<Shader>("Shader/GorvishTextureOutline"));
    EXPECT_EQ(CountDifferent(Renderer::Capture(), solid), 0);

    const ObjectRef card = Build(R"({"name": "Card", "Card": {"color": "#00ff00", "size": 2}})");
    EXPECT_THAT(Middle(), Is(full));
    // The bomb's row is at z -0.4, so the card goes from behind it to in front of it.
    card->SetPosition({0, 0, -0.5f});
    EXPECT_THAT(Middle(), Is(kGreen));
}

TEST_F(RendererTest, ACanvasIsPaintedInSiblingOrderOverTheWorldAndClips) {
    Build(R"({"name": "Card", "Card": {"color": "#0000ff", "size": 9, "layer": "Labels"}})");
    const ObjectRef canvas = AddCanvas();
    // The canvas is 2248 by 1124 units, 11.24 to a pixel, so this covers pixels 50 to 150 across
    // and 25 to 75 down. The green child is far wider and must be cut off at column 50.
    const Ref<Patch> window = AddPatch(canvas, {1124, 562}, {1, 0, 0, 1});
    window->clips = true;
    AddPatch(window->Object(), {9000, 100}, {0, 1, 0, 1});
    AddPatch(canvas, {100, 9000}, {0, 0, 0, 1});

    const Bitmap picture = Renderer::Capture();
    EXPECT_THAT(picture.At(49, 50), Is(kBlue));
    EXPECT_THAT(picture.At(50, 50), Is(kGreen));
    EXPECT_THAT(picture.At(50, 30), Is(kRed));
    EXPECT_THAT(picture.At(100, 50), Is(kBlack));
    // The black patch is a sibling of the clipping window and not its child, so it reaches the
    // picture's edge.
    EXPECT_THAT(picture.At(100, 2), Is(kBlack));
}

TEST_F(RendererTest, WhatABackdropCoversIsNotDrawn) {
    AddBomb();
    const Ref<Patch> backdrop = AddPatch(AddCanvas(), Screen::CanvasSize(), {1, 0, 0, 1});
    // Counts the figures put on the draw list, without painting a picture.
    const auto figuresDrawn = [] {
        DrawList list;
        Painter painter(list, {200, 100});
        ScenePainter().PaintScreen(painter);
        return list.figures.size();
    };
    EXPECT_EQ(figuresDrawn(), 0);
    backdrop->color.a = 0.9f;
    EXPECT_EQ(figuresDrawn(), 1);
    backdrop->color.a = 1;
    // Opaque again, but moved 20 units aside, it leaves a strip of the world uncovered.
    backdrop->Object().Translate({20, 0, 0});
    EXPECT_EQ(figuresDrawn(), 1);
}

TEST_F(RendererTest, APictureSurvivesItsFileStandsUprightAndFollowsItsPage) {
    Bitmap pixels(20, 20, {255, 0, 0, 128});
    pixels.Paste(Bitmap(20, 10, kGreen), 0, 0);
    const std::string file = pixels.EncodePng();
    const Ref<Patch> patch = AddPatch(AddCanvas(), Vec2(600), {});
    patch->texture = Texture::FromFileBytes(file);
    ASSERT_TRUE(patch->texture);
    // Alpha is compared here too, so the half-transparent red must come through the file
    // unchanged.
    EXPECT_EQ(CountDifferent(patch->texture->Pixels(), pixels), 0);
    EXPECT_THAT(Renderer::Capture().At(100, 35), Is(kGreen));
    EXPECT_THAT(Renderer::Capture().At(100, 65), Is(Pixel{128, 0, 0}));

    // The texture has already been drawn, so a later write to its page must still reach the
    // picture.
    patch->texture->Page().Write(0, 10, Bitmap(20, 10, kBlue));
    EXPECT_THAT(Renderer::Capture().At(100, 65), Is(kBlue));

    // An empty file, one that is no picture and one cut in half each give no texture, rather than
    // part of one.
    for (const std::string& broken : {std::string(), std::string("<html>"), file.substr(0, file.size() / 2)}) {
        EXPECT_FALSE(Texture::FromFileBytes(broken));
    }
}

TEST_F(RendererTest, RaysAndRenderTexturesAgreeWithThePicture) {
    const Vec3 spot(0.7f, 0, 0.4f);
    Build(R"({"name": "Spot", "position": [0.7, 0, 0.4], "Card": {"color": "#ff0000", "size": 0.3}})");
    const Ref<Camera> camera = Camera::Main();
    camera->SetFieldOfView(8);
    for (const bool isOrthographic : {false, true}) {
        camera->SetOrthographic(isOrthographic);
        const Vec2 point = camera->WorldToScreenPoint(spot);
        // The point is in canvas units with y going up; it is scaled to pixels here and turned
        // upside down for the bitmap below.
        const glm::ivec2 pixel(point * Screen::PixelsPerUnit());
        EXPECT_THAT(Renderer::Capture().At(pixel.x, 100 - pixel.y), Is(kRed));
        const Ray ray = camera->ScreenPointToRay(point);
        // Follows the ray to the ground at y 0: from a height of 20 straight down, that is 20
        // times its direction.
        EXPECT_LT(glm::distance(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), spot), 0.001f);
    }

    const ObjectRef other = Build(R"({"name": "Other", "position": [0.7, 9, 0.4], "rotation": [90, 0, 0],
        "Camera": {"size": 1, "depth": 1, "background": "#0000ff"}, "RenderTexture": {"width": 64, "height": 32}})");
    const Bitmap own = other->Get<RenderTexture>()->ReadPixels();
    ASSERT_EQ(own.Width(), 64);
    EXPECT_THAT(own.At(32, 16), Is(kRed));
    EXPECT_THAT(own.At(2, 2), Is(kBlue));
    // The second camera's blue background stays in its own texture and does not cover the screen.
    EXPECT_THAT(Middle(), Is(kBlack));
}

TEST_F(RendererTest, ParticlesRunFromBeingShownAndLeaveTheGamesDiceAlone) {
    const int firstRoll = Random::Range(0, 1 << 30);
    // Starts afresh, so that the next roll would be firstRoll again. The last check holds only if
    // the particles took no number from Random.
    SetUp();
    const ObjectRef burst = Build(R"({"name": "Burst", "Particles":
        {"count": 1, "colors": ["#ff0000"], "size": 0.2, "speed": 2, "angle": 0, "life": 1, "opacity": [1]}})");
    Wait(0.5f);
    // At speed 2 the particle has gone 1 unit in half a second, 50 pixels right of the middle.
    EXPECT_THAT(Renderer::Capture().At(150, 50), Is(kRed));
    // Now 1.1 seconds old in all, past its life of 1.
    Wait(0.6f);
    EXPECT_EQ(CountDifferent(Renderer::Capture(), Bitmap(200, 100, kBlack)), 0);
    burst->SetActive(false);
    burst->SetActive(true);
    // Shown again, the burst starts over with its particle at the origin.
    EXPECT_THAT(Middle(), Is(kRed));
    EXPECT_EQ(Random::Range(0, 1 << 30), firstRoll);
}

TEST_F(RendererTest, TheBubbleFillsWithItsWaveLevel) {
    const ObjectRef water = Build(R"({"name": "Water", "Card": {"shader": "Shader/WaterBubble", "size": 2}})");
    const Pixel empty = Renderer::Capture().At(100, 35);
    water->Get<Surface>()->GetMaterial()->SetFloat("_WaveLevel", 0.48f);
    // This spot is 15 pixels above the middle, and raising the level must turn it clearly bluer.
    EXPECT_GT(Renderer::Capture().At(100, 35).b, empty.b + 50);
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
