#pragma once

namespace bake {

class Workshop;

/// Turns content/models into meshes and motions.
void BakeModels(Workshop& workshop);

}  // namespace bake
