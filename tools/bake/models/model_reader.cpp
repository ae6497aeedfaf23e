/*
 * Turns a source description into an engine model with two levels of detail. The source and the
 * pieces it uses are flattened into one list, which then feeds the joints, colours, states and
 * parts in turn. The order of that list carries the overriding, since a user comes after its
 * pieces and so can redefine what they gave. The rig and the palette are built once and lent to
 * both mesh builders.
 */
#include "bake/models/model_reader.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "bake/models/mesh_builder.h"
#include "bake/models/motions.h"

namespace bake::models {
namespace {

/// About half a pixel at the size each mesh is drawn, and less for faces, on which the eye is keener.
constexpr Detail kCoarse{.solidTolerance = 0.009f, .decalTolerance = 0.005f, .fine = false};
constexpr Detail kSmooth{.solidTolerance = 0.0009f, .decalTolerance = 0.0002f, .fine = true};
constexpr int kDeepestUse = 8;

/// The source and all that it uses, the used pieces first.
void Gather(const SourceNode& source, const PieceLoader& loadPiece, int depth, std::vector<SourceNode>& files) {
    source.AllowOnly({"use", "colors", "joints", "parts", "states"});
    for (const SourceNode& name : source["use"].Items()) {
        // The model itself is at depth 0, so a chain of eight uses is accepted and a ninth fails.
        // This also ends the recursion when a piece uses itself.
        if (depth == kDeepestUse) name.Fail("pieces nest too deeply; does one use itself?");
        Gather(loadPiece(name), loadPiece, depth + 1, files);
    }
    files.push_back(source);
}

std::vector<SourceNode> Sections(const std::vector<SourceNode>& files, const std::string& name) {
    std::vector<SourceNode> sections;
    for (const SourceNode& file : files) sections.push_back(file[name]);
    return sections;
}

// Takes the builder by value because `Finish` consumes it, so each level of detail starts from a
// fresh one.
engine::ModelMesh BuildMesh(MeshBuilder builder, const std::vector<SourceNode>& files) {
    for (const SourceNode& parts : Sections(files, "parts")) {
        for (const SourceNode& part : parts.Items()) builder.AddPart(part);
    }
    return std::move(builder).Finish();
}

}  // namespace

engine::Model ReadModel(const SourceNode& source, const PieceLoader& loadPiece) {
    std::vector<SourceNode> files;
    Gather(source, loadPiece, 0, files);
    const Rig rig(Sections(files, "joints"));
    const Palette palette(Sections(files, "colors"));

    engine::Model model;
    model.joints = rig.Joints();
    model.states = ReadStates(Sections(files, "states"), rig);
    model.coarse = BuildMesh({rig, palette, loadPiece, kCoarse}, files);
    model.smooth = BuildMesh({rig, palette, loadPiece, kSmooth}, files);
    if (model.smooth.indices.empty()) source.Fail("the model has no parts");
    // Measured on the resting mesh from the origin of its coordinates; motions do not enter into
    // it.
    for (const engine::ModelVertex& vertex : model.smooth.vertices) {
        model.radius = std::max(model.radius, glm::length(vertex.position));
    }
    return model;
}

}  // namespace bake::models
