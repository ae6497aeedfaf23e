#pragma once

#include "framework/engine_names.h"

/// Rows of pips, which show a level or a stat.
namespace proDrav {

/// Replaces the children of `row` by `count` copies of `pip`, which must lie outside it. The first `lit` of them show
/// their child "ImgOn" and the others "ImgOff". Returns the last one, if any.
ObjectRef FillPipRow(const ObjectRef& row, const ObjectRef& pip, int lit, int count);

/// For a row whose pips are all there already: shows the first `lit` children and hides the others.
void LightPips(const ObjectRef& row, int lit);

}  // namespace proDrav
