/*
 * Writes shader resources from GLSL sources, one Make() job per source, with WithPieces()
 * producing the text when the job calls for it.
 */
#include "bake/shaders/bake_shaders.h"

#include <sstream>

#include "bake/workshop.h"
#include "engine/render/shader.h"

namespace bake {
namespace {

std::string WithPieces(const Path& source, const Path& pieceDir) {
    constexpr std::string_view kInclude = "#include \"";
    std::istringstream lines(ReadSource(source));
    std::string text;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with(kInclude) && line.ends_with('"')) {
            // What is cut off is the opening with its quote, 10 characters, and the closing quote:
            // an 18-character line naming "_a.glsl" leaves the 7 in the middle.
            const std::string name = line.substr(kInclude.size(), line.size() - kInclude.size() - 1);
            if (!is_regular_file(pieceDir / name)) throw ContentError(source, number, "there is no piece " + name);
            // The piece goes in as it stands; an include line inside it is not expanded.
            line = ReadSource(pieceDir / name);
        }
        text.append(line).append("\n");
    }
    return text;
}

}  // namespace

void BakeShaders(Workshop& workshop) {
    const Path pieceDir = workshop.ContentDir() / "shaders";
    for (const Path& source : workshop.Sources("shaders", ".glsl")) {
        // Each shader counts all pieces among its inputs, whether it includes them or not.
        std::vector<Path> inputs = workshop.Pieces("shaders", ".glsl");
        inputs.push_back(source);
        workshop.Make("resources/" + workshop.ResourcePath(source).append(engine::Shader::kExtension), inputs,
                      [=] { return WithPieces(source, pieceDir); });
    }
}

}  // namespace bake
