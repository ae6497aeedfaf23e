/*
 * Expands the template sources to JSON, writes them as resources, then loads each one to prove
 * that the engine accepts it. Failures are reported per template, so one broken template does not
 * stop the others.
 */
#include "bake/templates/bake_templates.h"

#include <nlohmann/json.hpp>

#include "bake/templates/expander.h"
#include "engine/assets/value.h"
#include "engine/scene/template.h"

namespace bake {
namespace {

// The tree is kept beside the JSON made from it, so that a loading error in the JSON can be traced
// back to its source.
struct Expanded {
    SourceTree tree;
    nlohmann::ordered_json json;
};

void Prove(const Expanded& expanded) {
    try {
        const engine::Template loaded(engine::Value(expanded.json), engine::Resources(), true);
    } catch (const engine::ValueError& error) {
        // Trace may find no matching node, and then the template's root takes the blame.
        const SourceTree* culprit = expanded.tree.Trace(expanded.json, error.Culprit());
        (culprit ? *culprit : expanded.tree).Fail(error.what());
    }
}

template <class Function>
void Reporting(Workshop& workshop, Function function) {
    try {
        function();
    } catch (const ContentError& error) {
        workshop.Report(error.what());
    }
}

}  // namespace

void BakeTemplates(Workshop& workshop) {
    // One expander serves all templates, so a file that several of them use is loaded once.
    Expander expander(workshop.ContentDir() / "templates");
    std::vector<Expanded> all;
    for (const Path& source : workshop.Sources("templates", ".yaml")) {
        Reporting(workshop, [&] {
            const std::string path = workshop.ResourcePath(source);
            Expanded expanded{expander.Expand(path)};
            expanded.json = expanded.tree.ToJson();
            workshop.Put("resources/" + path + std::string(engine::Template::kExtension), expanded.json.dump());
            // Reached only if expanding and writing did not throw, so failed templates are not
            // loaded below.
            all.push_back(std::move(expanded));
        });
    }
    // Templates may name one another, so all are written before any is loaded.
    workshop.Wait();
    for (const Expanded& expanded : all) Reporting(workshop, [&] { Prove(expanded); });
}

}  // namespace bake
