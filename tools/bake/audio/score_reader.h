#pragma once

#include <map>
#include <string>

#include "bake/audio/score.h"
#include "bake/source_node.h"

/// Reads the sources under content/audio. A mistake is reported with its line.
namespace bake::audio {

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const SourceNode& node);

/// The score's own instruments hide shared ones of the same name.
Score ReadScore(const SourceNode& node, const Instruments& shared);

}  // namespace bake::audio
