#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Material;
class TexturePage;
struct ModelMesh;

/// One picture as plain data: what the painter writes and the renderer hands to the graphics driver. It points into
/// the scene, so it is good only until the scene next changes. Lengths are pixels from the bottom left.
struct DrawList {
    struct Corner {
        /// In clip space.
        Vec4 position;
        Vec2 uv;
        /// Premultiplied.
        Pixel color;
    };

    /// What quads must have in common to be drawn in one go.
    struct Style {
        /// Null for plain colour.
        TexturePage* page = nullptr;
        /// Null for the ordinary shader.
        const Material* material = nullptr;
        Rect clip;
        bool repeats = false;
        bool isOpaque = false;
        /// The quads show figures, and their `uv` are pixels on the figure sheet.
        bool showsFigures = false;

        bool operator==(const Style& other) const;
    };

    struct Batch {
        Style style;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// A model's vertex as the viewer sees it: x right, y up, z away.
    struct PosedVertex {
        Vec3 position;
        Vec3 normal;
    };

    struct PosedMesh {
        const ModelMesh* mesh = nullptr;
        const Material* material = nullptr;
        std::size_t firstVertex = 0;
        float outlineWidth = 0;
    };

    /// Meshes that hide one another by depth. Each figure is first drawn, finer than the screen, onto a spare
    /// sheet, and then takes its turn as a quad like any card: so it has smooth edges and can fade as a whole.
    struct Figure {
        Rect onScreen;
        Vec2 sheetCorner;
        float nearest = 0;
        float farthest = 0;
        std::size_t firstMesh = 0;
        std::size_t meshCount = 0;
    };

    /// Empties the list but keeps its memory.
    void Clear();

    Vec2 size;
    /// Unless the first quad covers everything.
    bool needsClearing = true;
    Color background;
    std::vector<std::array<Corner, 4>> quads;
    std::vector<Batch> batches;

    Vec2 sheetSize;
    std::vector<Figure> figures;
    std::vector<PosedMesh> meshes;
    std::vector<PosedVertex> vertices;
};

}  // namespace engine
