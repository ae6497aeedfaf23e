#pragma once

namespace bake {

class Workshop;

/// Writes the streaming folder: a bundle for each template below "Bundles/", and the hot update's two tables.
/// Needs the templates baked, and a run whose resources are the workshop's.
void BakePackage(Workshop& workshop);

}  // namespace bake
