/*
 * Bakes each font source into a small JSON resource that refers to its typefaces by resource path,
 * then bakes each typeface file once, however many fonts share it. BakeFont returns the files it
 * found; BakeFonts gathers them in a set and loads those of the default font on the way. The
 * character check runs last, because it needs the default font's typefaces complete.
 */
#include "bake/fonts/bake_fonts.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "bake/source_node.h"
#include "bake/workshop.h"
#include "engine/core/text.h"
#include "engine/ui/font.h"
#include "engine/ui/typeface.h"
#include "engine/ui/utf8.h"

namespace bake {
namespace {

using engine::Font;
using engine::Typeface;
using Typefaces = std::vector<std::unique_ptr<Typeface>>;

// Drops the folder and the extension, so a/Serif.ttf becomes Font/Typeface/Serif. Fonts refer to a
// typeface by this path and its product is written under it, so both must come from here.
std::string TypefacePath(const Path& file) { return "Font/Typeface/" + file.stem().string(); }

std::string Product(const std::string& resource, std::string_view extension) {
    return fmt::format("resources/{}{}", resource, extension);
}

/// Returns the files of the font's typefaces.
std::vector<Path> BakeFont(Workshop& workshop, const Path& source) {
    const SourceNode font = SourceNode::Load(source);
    font.AllowOnly({"typefaces", "evenDigits", "tracking", "weight"});
    nlohmann::json baked = {{"name", source.stem().string()},
                            {"evenDigits", font["evenDigits"].Or(false)},
                            {"tracking", font["tracking"].Or(0.0f)},
                            {"weight", font["weight"].Or(0.0f)},
                            {"typefaces", nlohmann::json::array()}};
    std::vector<Path> files;
    for (const SourceNode& entry : font["typefaces"].Items()) {
        const Path& file = files.emplace_back(source.parent_path() / entry.Text());
        if (!is_regular_file(file)) entry.Fail("there is no typeface '" + entry.Text() + "'");
        baked["typefaces"].push_back(TypefacePath(file));
    }
    workshop.Put(Product(workshop.ResourcePath(source), Font::kExtension), baked.dump());
    return files;
}

void CheckCharacters(Workshop& workshop, const Path& source, const Typefaces& typefaces) {
    int number = 0;
    for (const std::string& line : engine::Split(ReadSource(source), '\n')) {
        ++number;
        for (const char32_t character : engine::DecodeUtf8(line)) {
            const auto hasIt = [character](const auto& face) { return face->GlyphIndex(character) != 0; };
            // Everything up to '~', control characters included, passes unchecked. Glyph 0 is a
            // font's missing-character glyph, so one typeface with another index is enough; with
            // no typefaces at all, any character above '~' is reported.
            if (character <= U'~' || std::ranges::any_of(typefaces, hasIt)) continue;
            const std::string reason = fmt::format("no font has the character U+{:04X}", std::uint32_t{character});
            // The error is built only for its wording and is not thrown, so one run lists them
            // all.
            workshop.Report(ContentError(source, number, reason).what());
        }
    }
}

}  // namespace

void BakeFonts(Workshop& workshop) {
    std::set<Path> allFiles;
    Typefaces defaults;
    for (const Path& source : workshop.Sources("fonts", ".yaml")) {
        for (const Path& file : BakeFont(workshop, source)) {
            allFiles.insert(file);
            if (workshop.ResourcePath(source) != Font::kDefaultPath) continue;
            defaults.push_back(std::make_unique<Typeface>(ReadSource(file)));
        }
    }
    for (const Path& file : allFiles) {
        // The job keeps its own copy of the path, as the loop's reference does not outlive the
        // loop.
        workshop.Make(Product(TypefacePath(file), Typeface::kExtension), {file}, [file] { return ReadSource(file); });
    }
    for (const auto& sources : {workshop.Sources("templates", ".yaml"), workshop.Pieces("templates", ".yaml"),
                                workshop.Sources("tables", ".csv"), workshop.GameCode()}) {
        for (const Path& source : sources) CheckCharacters(workshop, source, defaults);
    }
}

}  // namespace bake
