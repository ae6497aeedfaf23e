#pragma once

#include <glm/mat3x3.hpp>
#include <vector>

#include "bake/models/decals.h"
#include "bake/models/palette.h"
#include "bake/models/piece_loader.h"
#include "bake/models/rig.h"

namespace bake::models {

/// A level of detail. The tolerances say how far a facet may stray from the true shape.
struct Detail {
    float solidTolerance = 0;
    float decalTolerance = 0;
    bool fine = false;  ///< Includes what is marked `fine`.
};

/// Turns a model's parts and their decals into the mesh of one level of detail.
class MeshBuilder {
public:
    MeshBuilder(const Rig& rig, const Palette& palette, const PieceLoader& loadPiece, Detail detail);

    void AddPart(const SourceNode& part);
    engine::ModelMesh Finish() &&;

private:
    /// A surface with all that its vertices need, still in its part's own space.
    struct Piece {
        Surface surface;
        Gradient color;
        glm::vec2 heights{};  ///< Where the gradient ends and starts.
        std::uint8_t joint = 0;
        std::uint8_t flags = 0;
        bool outlined = false;
    };

    /// What a group of decals hands down to its members.
    struct Placement {
        glm::mat3 plane{1};
        glm::vec2 view{0};  ///< Pitch and yaw, from the front, of the side that is painted.
        std::uint8_t joint = 0;
        bool unlit = false;
        bool copied = false;  ///< This is the mirror image.
    };

    /// Where a decal lies, so that the next one on the same spot is lifted above it.
    struct Footprint {
        glm::vec3 low{};
        glm::vec3 high{};
        std::uint8_t joint = 0;
        int layer = 0;
    };

    bool Wanted(const SourceNode& source) const;
    void AddSide(const SourceNode& part, const glm::mat4& placement, Rig::Side side);
    void AddDecals(const SourceNode& decals, const Placement& placement, int depth);
    void AddDecal(const SourceNode& decal, Placement placement, int depth);
    void Paint(const SourceNode& decal, const Placement& placement);
    int TakeLayer(const Surface& decal, std::uint8_t joint);
    void Emit(Piece piece, const glm::mat4& placement, const SourceNode& picture);

    const Rig& m_rig;
    const Palette& m_palette;
    const PieceLoader& m_loadPiece;
    Detail m_detail;

    Rig::Side m_side = Rig::Side::Right;
    std::vector<Piece> m_pieces;  ///< Of the part being built: its solid, then its decals.
    std::vector<Footprint> m_footprints;

    engine::ModelMesh m_mesh;
    std::vector<std::uint32_t> m_plainIndices;
};

}  // namespace bake::models
