/*
 * Turns each model source into an encoded model, with a loader that fetches a shared piece from
 * the models folder when the reader asks for one by name.
 */
#include "bake/models/bake_models.h"

#include "bake/models/model_reader.h"
#include "bake/workshop.h"

namespace bake {
namespace {

std::string BakeModel(const Path& source, const Path& folder) {
    const auto loadPiece = [&](const SourceNode& name) {
        const Path file = folder / (name.Text() + ".yaml");
        if (!std::filesystem::exists(file)) name.Fail("unknown piece '" + name.Text() + "'");
        return SourceNode::Load(file);
    };
    return models::ReadModel(SourceNode::Load(source), loadPiece).Encode();
}

}  // namespace

void BakeModels(Workshop& workshop) {
    const Path folder = workshop.ContentDir() / "models";
    const std::vector<Path> pieces = workshop.Pieces("models", ".yaml");
    for (const Path& source : workshop.Sources("models", ".yaml")) {
        // Any model may use any piece, and which ones is known only once it is read, so each model
        // counts them all as inputs.
        std::vector<Path> inputs = pieces;
        inputs.push_back(source);
        workshop.Make("resources/" + workshop.ResourcePath(source).append(engine::Model::kExtension), inputs,
                      [source, folder] { return BakeModel(source, folder); });
    }
}

}  // namespace bake
