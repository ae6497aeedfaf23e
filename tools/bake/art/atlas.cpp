/*
 * Packs pictures onto pages in shelves, tallest first and from left to right, with a new shelf
 * when the row is full and a new page when the height is used up.
 */
#include "bake/art/atlas.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kPageSide = 2048;

/// Cells start on a grid, so that the smaller mipmaps keep pictures apart too.
int CellSide(int pixels) { return (pixels + 3 * kAtlasPadding - 1) / kAtlasPadding * kAtlasPadding; }

}  // namespace

std::vector<AtlasPage> PackAtlas(std::vector<Placement> pictures) {
    std::ranges::stable_sort(pictures, std::greater(), &Placement::height);

    std::vector<AtlasPage> pages;
    // Starts as a full row, so the first picture opens both a page and a shelf.
    int x = kPageSide;
    int shelfTop = 0;
    for (Placement& picture : pictures) {
        // A width of 10 gives 21 / 4 * 4 = 20.
        const int width = CellSide(picture.width);
        const int height = CellSide(picture.height);
        if (x + width > kPageSide) {
            if (pages.empty() || pages.back().height + height > kPageSide) pages.emplace_back();
            x = 0;
            // The first picture of a shelf is its tallest, so its height fits the rest.
            shelfTop = pages.back().height;
            pages.back().height += height;
        }
        picture.x = x + kAtlasPadding;
        picture.y = shelfTop + kAtlasPadding;
        x += width;
        pages.back().width = std::max(pages.back().width, x);
        pages.back().placements.push_back(picture);
    }
    return pages;
}

}  // namespace bake
