#pragma once

namespace bake {

class Workshop;

/// Makes the fonts of content/fonts, copies in the typefaces they name, and reports every character in a template
/// or a table that the default font cannot show.
void BakeFonts(Workshop& workshop);

}  // namespace bake
