#pragma once

#include <string_view>

/// One function for each kind of data that reaches the game from outside. Whatever the bytes are, it must return:
/// without a sanitizer's report, without an exception, and with none in the log.
/// The inputs in cases/NAME/ start the fuzzer off and are replayed by an ordinary test. Every finding is kept there.
namespace fuzz {

class Rig;

void FuzzTables(Rig& rig, std::string_view bytes);
void FuzzMaps(Rig& rig, std::string_view bytes);
/// Lines of "key=value". A key that ends in ".json" is a save file, any other a stored preference.
void FuzzSaves(Rig& rig, std::string_view bytes);
void FuzzUpdates(Rig& rig, std::string_view bytes);
void FuzzReplies(Rig& rig, std::string_view bytes);
/// An archive. Its checksums keep a fuzzer from what is inside, so that has the two targets below.
void FuzzBundles(Rig& rig, std::string_view bytes);
void FuzzTemplates(Rig& rig, std::string_view bytes);
/// A bundle's picture, texture, model, font or sound: the bytes are offered as each.
void FuzzAssets(Rig& rig, std::string_view bytes);

struct Target {
    std::string_view name;
    void (*run)(Rig& rig, std::string_view bytes);
};

inline constexpr Target kTargets[] = {
    {"tables", FuzzTables},   {"maps", FuzzMaps},       {"saves", FuzzSaves},         {"updates", FuzzUpdates},
    {"replies", FuzzReplies}, {"bundles", FuzzBundles}, {"templates", FuzzTemplates}, {"assets", FuzzAssets},
};

}  // namespace fuzz
