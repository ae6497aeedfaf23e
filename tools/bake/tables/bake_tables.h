#pragma once

namespace bake {

class Workshop;

/// Turns content/tables into the game's sixteen binary tables.
void BakeTables(Workshop& workshop);

}  // namespace bake
