#include "bake/art/bake_art.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/art/atlas.h"
#include "bake/art/drawing.h"

namespace bake {
namespace {

constexpr int kLargestInAtlas = 512;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;
};
Picture Decode(const std::string& b) {
    SDL_Surface* r = IMG_LoadPNG_RW(SDL_RWFromConstMem(b.data(), (int)b.size()));
    SDL_Surface* s = SDL_ConvertSurfaceFormat(r, SDL_PIXELFORMAT_RGBA32, 0);
    Picture p{s->w, s->h};
    p.px.assign((std::uint32_t*)s->pixels, (std::uint32_t*)s->pixels + s->w * s->h);
    SDL_FreeSurface(r);
    SDL_FreeSurface(s);
    return p;
}
std::string Encode(Picture& p) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(p.px.data(), p.width, p.height, 32, p.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string o(p.px.size() * 5 + 4096, 0);
    SDL_RWops* w = SDL_RWFromMem(o.data(), (int)o.size());
    IMG_SavePNG_RW(s, w, 0);
    o.resize(SDL_RWtell(w));
    SDL_FreeSurface(s);
    return o;
}

/// A picture on its way from SVG to a place on a page.
struct Art {
    std::string path;
    /// Empty for a picture with a page of its own.
    std::string atlas;
    /// The rendered PNG, below the output folder.
    std::string product;
    int width = 0, height = 0;
    nlohmann::json record;
};

Art Render(Workshop& workshop, const Drawing& drawing, const std::vector<Drawing>& libraries) {
    const float width = drawing.Numbers("width", 1)[0];
    const float height = drawing.Numbers("height", 1)[0];
    const float scale = drawing.Numbers("data-scale", 1, "1")[0];
    const bool repeats = drawing.Attribute("data-repeat") == "true";

    Art art;
    art.path = workshop.ResourcePath(drawing.File());
    art.width = static_cast<int>(std::ceil(width * scale));
    art.height = static_cast<int>(std::ceil(height * scale));
    art.record = {{"size", {width, height}}, {"border", drawing.Numbers("data-border", 4, "0")}, {"repeat", repeats}};
    if (!repeats && std::max(art.width, art.height) <= kLargestInAtlas) {
        art.atlas = drawing.Attribute("data-atlas");
        if (art.atlas.empty()) art.atlas = art.path.substr(0, art.path.find('/'));
    }
    art.product = (art.atlas.empty() ? "resources/" : "rendered/") + art.path + ".png";

    const std::string svg = drawing.Complete(libraries);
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
    workshop.MakeFrom("resources/" + art.path + ".texture", record.dump() + png, [record, png]() mutable {
        record["opaque"] = std::ranges::all_of(Decode(png).px, [](std::uint32_t p) { return p >> 24 == 255; });
        return record.dump();
    });
}

/// Each picture's edge is repeated into the padding around it, so that filtering never picks up a neighbour.
std::string Compose(const AtlasPage& layout, const std::vector<Path>& pngs) {
    Picture page{layout.width, layout.height};
    page.px.resize(static_cast<std::size_t>(page.width) * page.height);
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const Placement& place = layout.placements[i];
        const Picture picture = Decode(ReadSource(pngs[i]));
        for (int y = -kAtlasPadding; y < place.height + kAtlasPadding; ++y) {
            for (int x = -kAtlasPadding; x < place.width + kAtlasPadding; ++x) {
                page.px[(place.y + y) * page.width + place.x + x] =
                    picture
                        .px[std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1)];
            }
        }
    }
    return Encode(page);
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
    IMG_Init(IMG_INIT_PNG);
    const std::size_t earlierErrors = workshop.Errors().size();
    std::vector<Drawing> libraries;
    for (const Path& file : workshop.Pieces("art", ".svg")) libraries.emplace_back(file);
    std::vector<Art> all;
    for (const Path& file : workshop.Sources("art", ".svg")) all.push_back(Render(workshop, Drawing(file), libraries));
    workshop.Wait();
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
        int number = 0;
        for (const AtlasPage& page : PackAtlas(pictures)) {
            WritePage(workshop, fmt::format("Atlas/{}{}", atlas, ++number), page, all);
        }
    }
}

}  // namespace bake
