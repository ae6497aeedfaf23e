#pragma once

namespace bake {

class Workshop;

/// Renders every picture, packs the small ones into atlas pages and writes a texture record for each.
void BakeArt(Workshop& workshop);

}  // namespace bake
