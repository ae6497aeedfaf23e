#pragma once

namespace bake {

class Workshop;

/// Expands every template and proves it by loading it. Needs a run whose resources are the workshop's.
void BakeTemplates(Workshop& workshop);

}  // namespace bake
