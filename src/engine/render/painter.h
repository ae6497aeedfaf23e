#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/model.h"

namespace engine {

class SceneObject;
class Texture;

/// A way of looking at the scene: a camera's, or the screen canvas's.
struct View {
    Mat4 worldToClip{1};
    /// The viewer's own axes in the world: x right, y up, z ahead.
    Quat rotation{1, 0, 0, 0};
    bool isScreen = false;
};

/// What a `Drawable` paints with. It works in the x-y plane of the drawable's object, y up, and writes a `DrawList`.
/// What falls outside the picture or the clipping costs next to nothing.
class Painter {
public:
    /// All of a texture.
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    struct Vertex {
        Vec2 position;
        /// On the texture, from (0, 0) at its bottom left to (1, 1).
        Vec2 uv;
        Color color;
    };

    /// One mesh of a figure.
    struct Part {
        const ModelMesh* mesh = nullptr;
        const Material* material = nullptr;
        /// For each joint, from the rest pose to the world.
        Model::Palette joints;
        /// In the world's units.
        float outlineWidth = 0;
    };

    /// Begins a picture of `size` pixels in `list`.
    Painter(DrawList& list, Vec2 size);

    // ---- Shapes. A null texture is plain white; colours tint.

    /// Shows `part` of the texture, which may reach beyond one that repeats.
    void Quad(const Texture* texture, const Rect& rect, Color color, const Rect& part = kWhole);
    /// Any four corners in order round the edge; repeat the last for a triangle.
    void Quad(const Texture* texture, const std::array<Vertex, 4>& corners);
    /// Nine-slice: the texture's border keeps its size, times `borderScale`, unless the rectangle is too small for it.
    void Sliced(const Texture& texture, const Rect& rect, Color color, float borderScale = 1, bool fillCenter = true);
    /// A glyph: `pixels` counts from the page's top left. The colour runs from `top` to `bottom`.
    void PageQuad(TexturePage& page, const Rect& rect, const Rect& pixels, Color top, Color bottom);
    void Figure(std::span<const Part> parts);

    // ---- These hold for the rest of one `Draw`.

    /// Paints in another plane of the object's space.
    void Transform(const Mat4& planeToObject);
    /// Paints upright and facing the viewer, at the object's place and scale.
    void FaceViewer();
    /// Adds light instead of covering.
    void SetAdditive(bool additive) { m_isAdditive = additive; }
    /// Shades quads with the material's shader.
    void SetMaterial(const Material* material) { m_material = material; }

    /// How many pixels one of the object's units covers.
    float PixelsPerUnit() const;
    /// The same for one of the world's units, across the view at the object's place.
    float PixelsPerWorldUnit() const;
    /// The nearest point that lies on a corner of the picture's pixels.
    Vec2 SnapToPixel(Vec2 point) const;
    const View& GetView() const { return m_view; }

    // ---- The renderer's side

    void SetView(const View& view) { m_view = view; }
    /// Paints over everything so far.
    void Fill(Color color);
    /// Makes ready for one `Draw`.
    void Begin(const SceneObject& object, float opacity);
    /// In pixels.
    const Rect& Clip() const { return m_clip; }
    void SetClip(const Rect& clip) { m_clip = clip; }
    /// The part of the clipping that the current object's `rect` covers.
    Rect ClipWithin(const Rect& rect) const;

private:
    using Corners = std::array<DrawList::Corner, 4>;

    DrawList::Corner MakeCorner(Vec2 position, Vec2 pagePoint, Pixel color) const;
    Pixel Premultiplied(Color color) const;
    Vec2 ToPixels(Vec4 clipPosition) const;
    DrawList::Style StyleOf(const Texture* texture) const;
    void Add(const Corners& corners, DrawList::Style style);
    bool CoversAll(const Corners& corners) const;
    void Restart();
    Vec2 PlaceOnSheet(Vec2 size);

    DrawList& m_list;
    View m_view;
    Rect m_clip;
    /// Where the next figure goes in the sheet's open row.
    Vec2 m_sheetCursor;

    Mat4 m_toWorld{1};
    Mat4 m_toClip{1};
    float m_opacity = 1;
    bool m_isAdditive = false;
    const Material* m_material = nullptr;
};

}  // namespace engine
