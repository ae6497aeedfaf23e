/*
 * Finds objects and reads texts by walking the scene tree, passing over an inactive object with
 * all that is below it. Names are compared and printed without "(Clone)".
 */
#include "drive/object_path.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace drive {
namespace {

using engine::SceneObject;

std::string BareName(const SceneObject& object) { return engine::ReplaceAll(object.Name(), "(Clone)", ""); }

// Walks breadth first, so matches come out nearest the top first. The list grows while it is read,
// hence the index: `push_back` may invalidate iterators.
std::vector<SceneObject*> ActiveNamed(SceneObject& top, std::string_view name) {
    std::vector<SceneObject*> levels{&top};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (const auto& child : levels[i]->ChildList()) {
            if (child->IsActive()) levels.push_back(child.get());
        }
    }
    std::erase_if(levels, [&](const SceneObject* object) { return object == &top || BareName(*object) != name; });
    return levels;
}

// Backtracks: when the remaining steps fail below one match, the next match is tried. An index
// rules that out for its own step, as it admits a single match.
SceneObject* FindBelow(SceneObject& top, std::span<const std::string> steps) {
    if (steps.empty()) return &top;
    const std::string_view step = steps.front();
    const std::size_t bracket = step.ends_with(']') ? step.find('[') : std::string_view::npos;
    // For "Item[2]" the bracket is at 4 and the size is 7, so one character from 5 is parsed: 2.
    // If no number comes out, the whole step, brackets included, is the name.
    const std::optional<int> wanted = bracket == std::string_view::npos
                                          ? std::nullopt
                                          : engine::ParseInt(step.substr(bracket + 1, step.size() - bracket - 2));

    int index = 0;
    for (SceneObject* match : ActiveNamed(top, wanted ? step.substr(0, bracket) : step)) {
        if (wanted && index++ != *wanted) continue;
        if (SceneObject* found = FindBelow(*match, steps.subspan(1))) return found;
    }
    return nullptr;
}

}  // namespace

engine::ObjectRef FindActive(std::string_view path) {
    return FindBelow(engine::Scene::Current().Root(), engine::Split(path, '/'));
}

// Goes depth first, unlike the path search. An empty text counts as found and ends the search.
std::optional<std::string> ShownText(const SceneObject& object) {
    if (!object.IsActive()) return std::nullopt;
    if (const auto text = object.Get<engine::Text>()) return text->GetText();
    for (const auto& child : object.ChildList()) {
        if (auto text = ShownText(*child)) return text;
    }
    return std::nullopt;
}

std::string DescribeTree(const SceneObject& object, int depth) {
    if (!object.IsActive()) return {};
    std::string tree = std::string(depth, ' ') + BareName(object);
    if (const auto text = object.Get<engine::Text>()) tree += fmt::format(" \"{}\"", text->GetText());
    tree += '\n';
    for (const auto& child : object.ChildList()) tree += DescribeTree(*child, depth + 2);
    return tree;
}

}  // namespace drive
