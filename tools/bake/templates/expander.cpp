/*
 * Turns a template file into one plain object tree by recursion. ExpandFile binds the parameters,
 * ExpandObject builds the base from 'use' and Overlay lays the source's own children, members and
 * overrides over it, while AppendChildren goes back to ExpandObject for each child. Loaded files
 * are cached across calls, and the stack of open files catches templates that use themselves.
 */
#include "bake/templates/expander.h"

#include <algorithm>

#include "engine/core/text.h"

namespace bake {
namespace {

using Kind = SourceTree::Kind;

/// Keys that steer the expansion instead of describing the object.
constexpr std::string_view kDirectives[] = {"use", "with", "params", "override", "repeat", "each", "if", "children"};

// Text other than "false" is true if it is not empty, so "0" counts as true. A list or map is true
// when it holds something.
bool IsTrue(const SourceTree& value) {
    return value.IsScalar() ? !value.text.empty() && value.text != "false" : !value.children.empty();
}

/// Maps merge member by member, null removes, and anything else replaces.
void Merge(SourceTree& map, const SourceTree& member) {
    SourceTree* held = map.Find(member.key);
    if (member.IsNull()) {
        map.Erase(member.key);
    } else if (held && held->IsMap() && member.IsMap()) {
        // Laying {b: null, c: 3} over {a: 1, b: 2} leaves {a: 1, c: 3}.
        for (const SourceTree& inner : member.children) Merge(*held, inner);
    } else {
        map.Set(member.key, member);
    }
}

SourceTree& ChildrenOf(SourceTree& object) {
    SourceTree* children = object.Find("children");
    return children ? *children : object.Set("children", object.Spawn(Kind::List));
}

// Walks down by name, so "Body/Arm" is the child Arm of the child Body, and the first match wins
// among equal names. AppendChildren refuses children without a name, which is why Find("name") is
// used without a null check.
SourceTree& Descendant(SourceTree& object, const std::string& path, const SourceTree& mention) {
    if (path == ".") return object;
    SourceTree* current = &object;
    for (const std::string& name : engine::Split(path, '/')) {
        auto& children = ChildrenOf(*current).children;
        const auto found =
            std::ranges::find_if(children, [&](const SourceTree& child) { return child.Find("name")->text == name; });
        if (found == children.end()) mention.Fail("there is no object '" + path + "' here");
        current = &*found;
    }
    return *current;
}

/// The parameters of each sibling that one entry of a `children` list stands for.
std::vector<Parameters> Repetitions(const SourceTree& entry, const Parameters& outer) {
    std::vector<Parameters> repetitions;
    if (const SourceTree* repeat = entry.Find("repeat")) {
        const std::optional<int> count = engine::ParseInt(outer.Apply(*repeat).Text());
        if (!count || *count < 0) repeat->Fail("expected a count");
        // A count of 0 is valid and yields no sibling at all.
        repetitions.assign(*count, outer);
    } else if (const SourceTree* each = entry.Find("each")) {
        const SourceTree rows = outer.Apply(*each);
        for (const SourceTree& row : rows.Items()) {
            // Each row starts from a copy of the outer parameters, so its members hide outer ones
            // of the same name.
            Parameters& parameters = repetitions.emplace_back(outer);
            for (const SourceTree& member : row.Members()) parameters.Set(member.key, member);
        }
    } else {
        // An entry that does not repeat gets no i or n of its own and still sees those of an
        // enclosing repetition.
        return {outer};
    }
    // Set last, so the counters win over row members called i or n. For three repetitions i runs
    // 0, 1, 2 and n runs 1, 2, 3.
    for (std::size_t i = 0; i < repetitions.size(); ++i) {
        repetitions[i].Set("i", entry.Spawn(Kind::Plain, std::to_string(i)));
        repetitions[i].Set("n", entry.Spawn(Kind::Plain, std::to_string(i + 1)));
    }
    return repetitions;
}

}  // namespace

SourceTree Expander::Expand(const std::string& resourcePath) {
    // An error thrown during an earlier expansion skips the pop_back in ExpandFile, and the
    // leftover paths would look like templates using themselves.
    m_openFiles.clear();
    SourceTree root = ExpandFile({.kind = Kind::Plain, .text = resourcePath}, nullptr);
    // The slot only tells a using template where its children go. ExpandFile leaves it in place
    // for Overlay, so it is removed here, once nothing more is laid over the root.
    root.Erase("slot");
    return root;
}

SourceTree Expander::ExpandFile(const SourceTree& use, const SourceTree* arguments) {
    const std::string& path = use.Text();
    const Path file = m_templateDir / (path + ".yaml");
    // If A uses B and B uses A, the stack holds A and B when A is asked for again, and the
    // expansion fails instead of recursing without end.
    if (std::ranges::count(m_openFiles, path) > 0) use.Fail("'" + path + "' uses itself");
    if (!m_files.contains(path)) {
        if (!exists(file)) use.Fail("the template '" + path + "' does not exist");
        m_files[path] = SourceTree::Load(file);
    }
    // This reference outlasts the nested expansions below, because inserting into a std::map does
    // not move its other elements.
    const SourceTree& source = m_files[path];

    const SourceTree none = source.Spawn(Kind::Map);
    const SourceTree& declared = source.Find("params") ? *source.Find("params") : none;
    const SourceTree& given = arguments ? *arguments : none;
    for (const SourceTree& argument : given.Members()) {
        if (!declared.Find(argument.key)) argument.Fail("'" + path + "' has no parameter '" + argument.key + "'");
    }
    Parameters parameters;
    for (const SourceTree& fallback : declared.Members()) {
        const SourceTree* argument = given.Find(fallback.key);
        // Arguments arrive already resolved in the caller's scope and are taken as they are. A
        // default is resolved here against the parameters set so far, so it may mention those
        // declared before it but not later ones.
        parameters.Set(fallback.key, argument ? *argument : parameters.Apply(fallback));
    }

    m_openFiles.push_back(path);
    SourceTree root = ExpandObject(source, parameters);
    m_openFiles.pop_back();
    // The file's own source is asked, not the root: a file that uses another without giving a name
    // takes its own file name, not the name of the one it uses.
    if (!source.Find("name")) root.Set("name", source.Spawn(Kind::Quoted, file.stem()));
    return root;
}

SourceTree Expander::ExpandObject(const SourceTree& source, const Parameters& parameters) {
    SourceTree object = source.Spawn(Kind::Map);
    const SourceTree* with = source.Find("with");
    if (const SourceTree* use = source.Find("use")) {
        // Both the arguments and the name of the used file are resolved with this object's
        // parameters, so 'use' may itself contain a mention.
        const SourceTree arguments = with ? parameters.Apply(*with) : SourceTree();
        object = ExpandFile(parameters.Apply(*use), with ? &arguments : nullptr);
    } else if (with) {
        with->Fail("'with' needs a 'use'");
    }
    Overlay(object, source, parameters);
    return object;
}

// The order matters. Children go in first, while 'slot' is still the one of the used template and
// not one that the source sets for its own users. Overrides come last, so they can reach the
// children just added.
void Expander::Overlay(SourceTree& object, const SourceTree& source, const Parameters& parameters) {
    if (const SourceTree* children = source.Find("children")) {
        const SourceTree* slot = object.Find("slot");
        AppendChildren(slot ? Descendant(object, slot->Text(), SourceTree(*slot)) : object, *children, parameters);
    }
    for (const SourceTree& member : source.Members()) {
        if (std::ranges::count(kDirectives, member.key) == 0) Merge(object, parameters.Apply(member));
    }
    if (const SourceTree* overrides = source.Find("override")) {
        for (const SourceTree& patch : overrides->Members()) {
            // A patch is a whole overlay with its own children and nested overrides, whose paths
            // start at the object found here.
            Overlay(Descendant(object, patch.key, patch), patch, parameters);
        }
    }
}

void Expander::AppendChildren(SourceTree& parent, const SourceTree& entries, const Parameters& parameters) {
    for (const SourceTree& entry : entries.Items()) {
        for (const Parameters& repetition : Repetitions(entry, parameters)) {
            // Tested for each repetition, so it may depend on i or n. A skipped repetition leaves
            // the numbers of the others unchanged, and its 'use' is not followed.
            const SourceTree* condition = entry.Find("if");
            if (condition && !IsTrue(repetition.Apply(*condition))) continue;

            SourceTree child = ExpandObject(entry, repetition);
            // Checked after expanding, since the name may come from the used template.
            if (!child.Find("name")) entry.Fail("an object needs a name");
            child.Erase("slot");
            ChildrenOf(parent).children.push_back(std::move(child));
        }
    }
}

}  // namespace bake
