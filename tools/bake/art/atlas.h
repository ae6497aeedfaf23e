#pragma once

#include <string>
#include <vector>

namespace bake {

/// Where one picture lies on a page, in pixels from the top left.
struct Placement {
    std::size_t picture = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct AtlasPage {
    int width = 0, height = 0;
    std::vector<Placement> placements;
};

/// Pixels kept free around every picture of an atlas.
inline constexpr int kAtlasPadding = 4;

/// Shelves pictures, given with their sizes, onto as many pages as they need.
std::vector<AtlasPage> PackAtlas(std::vector<Placement> pictures);

}  // namespace bake
