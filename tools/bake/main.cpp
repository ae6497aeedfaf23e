#include <fmt/core.h>

#include "app/components.h"
#include "bake/art/bake_art.h"
#include "bake/audio/bake_audio.h"
#include "bake/fonts/bake_fonts.h"
#include "bake/models/bake_models.h"
#include "bake/package/bake_package.h"
#include "bake/shaders/bake_shaders.h"
#include "bake/tables/bake_tables.h"
#include "bake/templates/bake_templates.h"
#include "bake/workshop.h"
#include "engine/host/run.h"

#if defined(__SANITIZE_THREAD__)
// yaml-cpp is not built for the thread checker, which then misses the guard of its function-local statics and
// reports their first use by two workers as a race.
extern "C" const char* __tsan_default_suppressions() { return "race:libyaml-cpp.so\n"; }
#endif

/// morvat-bake PROJECT_DIR OUTPUT_DIR: turns content/ into the resource and streaming folders.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: morvat-bake PROJECT_DIR OUTPUT_DIR");
    bake::Workshop workshop(argv[1], argv[2]);

    // Templates are checked by loading them the way the game will.
    engine::RunSettings settings;
    settings.resourceDir = workshop.ResourceDir();
    const engine::Run run(settings);
    proDrav::RegisterGameComponents();

    workshop.RunStep("art", bake::BakeArt);
    workshop.RunStep("audio", bake::BakeAudio);
    workshop.RunStep("shaders", bake::BakeShaders);
    workshop.RunStep("tables", bake::BakeTables);
    workshop.RunStep("models", bake::BakeModels);
    workshop.RunStep("fonts", bake::BakeFonts);
    // Templates refer to everything else, and bundles are made of templates.
    workshop.RunStep("templates", bake::BakeTemplates);
    workshop.RunStep("package", bake::BakePackage);

    workshop.Finish();
    for (const std::string& error : workshop.Errors()) fmt::print(stderr, "{}\n", error);
    return workshop.Errors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
