/*
 * Turns SVG drawings into PNGs, atlas pages and texture records, with Workshop running the jobs.
 * Render queues one PNG for each drawing and decides whether it shares an atlas. BakeArt waits for
 * these jobs, because the records and pages are made from the finished PNGs, and then packs each
 * atlas. A Placement carries the picture's index in the list of Art, which leads WritePage back to
 * its paths and record.
 */
#include "bake/art/bake_art.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>

#include "bake/art/atlas.h"
#include "bake/art/drawing.h"
#include "engine/render/bitmap.h"

namespace bake {
namespace {

// Compared with the longer side after scaling; 512 itself still goes into an atlas.
constexpr int kLargestInAtlas = 512;

engine::Bitmap Decode(std::string_view png) { return engine::Bitmap::Decode(png).value(); }

bool IsOpaque(const engine::Bitmap& bitmap) {
    const std::span pixels(bitmap.Data(), static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    return std::ranges::all_of(pixels, [](engine::Pixel pixel) { return pixel.a == UINT8_MAX; });
}

/// A picture on its way from SVG to a place on a page.
struct Art {
    std::string path;
    /// Empty for a picture with a page of its own.
    std::string atlas;
    /// The rendered PNG, below the output folder.
    std::string product;
    int width = 0, height = 0;
    // The fields known before packing; WriteRecord adds page and rect, and its job adds opaque.
    nlohmann::json record;
};

Art Render(Workshop& workshop, const Drawing& drawing, const std::vector<Drawing>& libraries) {
    const float width = drawing.Numbers("width", 1)[0];
    const float height = drawing.Numbers("height", 1)[0];
    const float scale = drawing.Numbers("data-scale", 1, "1")[0];
    const bool repeats = drawing.Attribute("data-repeat") == "true";

    Art art;
    art.path = workshop.ResourcePath(drawing.File());
    // Rounded up, so that no part of a pixel is cut: 33 at a scale of 1.5 is 49.5 and becomes 50.
    // The record keeps the unscaled 33.
    art.width = static_cast<int>(std::ceil(width * scale));
    art.height = static_cast<int>(std::ceil(height * scale));
    art.record = {{"size", {width, height}}, {"border", drawing.Numbers("data-border", 4, "0")}, {"repeat", repeats}};
    const std::string atlas = drawing.Attribute("data-atlas");
    // A repeating picture needs its own page, since texture wrapping works on a whole texture and
    // would run into the neighbours.
    if (!repeats && atlas != "none" && std::max(art.width, art.height) <= kLargestInAtlas) {
        // Without a name the folder is the atlas: a/b/star goes into a/b.
        art.atlas = atlas.empty() ? art.path.substr(0, art.path.rfind('/')) : atlas;
    }
    // A picture on its own is its page, so it goes straight to resources/; the others are only
    // material for Compose.
    art.product = (art.atlas.empty() ? "resources/" : "rendered/") + art.path + ".png";

    const std::string svg = drawing.Complete(libraries);
    // The job holds copies of all it uses, as it may run after Render has returned.
    workshop.MakeFrom(art.product, svg,
                      [svg, width = art.width, height = art.height, scratch = workshop.OutputDir() / art.product,
                       source = drawing.File()] { return Rasterize(svg, width, height, scratch, source); });
    return art;
}

void WriteRecord(Workshop& workshop, const Art& art, const std::string& page, int x, int y) {
    nlohmann::json record = art.record;
    record["page"] = page;
    record["rect"] = {x, y, art.width, art.height};
    const std::string png = ReadSource(workshop.OutputDir() / art.product);
    // Place and picture both go into the source text, so a change in either changes it.
    workshop.MakeFrom("resources/" + art.path + ".texture", record.dump() + png, [record, png]() mutable {
        record["opaque"] = IsOpaque(Decode(png));
        return record.dump();
    });
}

/// Each picture's edge is repeated into the padding around it, so that filtering never picks up a neighbour.
std::string Compose(const AtlasPage& layout, const std::vector<Path>& pngs) {
    engine::Bitmap page(layout.width, layout.height);
    // Relies on WritePage listing the PNGs in the order of the placements.
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const Placement& place = layout.placements[i];
        const engine::Bitmap picture = Decode(ReadSource(pngs[i]));
        for (int y = -kAtlasPadding; y < place.height + kAtlasPadding; ++y) {
            for (int x = -kAtlasPadding; x < place.width + kAtlasPadding; ++x) {
                // For a width of 10, x runs from -4 to 13: -4 to -1 read column 0, and 10 to 13
                // read column 9. PackAtlas left that room around place.x and place.y.
                page.At(place.x + x, place.y + y) =
                    picture.At(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
            }
        }
    }
    return page.EncodePng();
}

void WritePage(Workshop& workshop, const std::string& name, const AtlasPage& page, const std::vector<Art>& all) {
    std::vector<Path> pngs;
    for (const Placement& place : page.placements) {
        WriteRecord(workshop, all[place.picture], name, place.x, place.y);
        pngs.push_back(workshop.OutputDir() / all[place.picture].product);
    }
    workshop.Make("resources/" + name + ".png", pngs, [page, pngs] { return Compose(page, pngs); });
}

}  // namespace

void BakeArt(Workshop& workshop) {
    // Only errors added by this step count, not those of earlier ones.
    const std::size_t earlierErrors = workshop.Errors().size();
    std::vector<Drawing> libraries;
    for (const Path& file : workshop.Pieces("art", ".svg")) libraries.emplace_back(file);
    std::vector<Art> all;
    for (const Path& file : workshop.Sources("art", ".svg")) all.push_back(Render(workshop, Drawing(file), libraries));
    workshop.Wait();
    // A drawing that failed has no PNG for WriteRecord to read.
    if (workshop.Errors().size() > earlierErrors) return;

    std::map<std::string, std::vector<Placement>> atlases;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].atlas.empty()) {
            WriteRecord(workshop, all[i], all[i].path, 0, 0);
        } else {
            atlases[all[i].atlas].push_back({i, 0, 0, all[i].width, all[i].height});
        }
    }
    for (const auto& [atlas, pictures] : atlases) {
        // Pages count from 1 within each atlas: two pages of icons are Atlas/icons1 and
        // Atlas/icons2.
        int number = 0;
        for (const AtlasPage& page : PackAtlas(pictures)) {
            WritePage(workshop, fmt::format("Atlas/{}{}", atlas, ++number), page, all);
        }
    }
}

}  // namespace bake
