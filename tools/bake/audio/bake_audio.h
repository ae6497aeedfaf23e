#pragma once

/// The bake step for sounds and music.
namespace bake {

class Workshop;

/// Synthesises every source under content/audio into a WAV resource.
void BakeAudio(Workshop& workshop);

}  // namespace bake
