/*
 * Reads YAML into trees whose nodes each keep a file and a line, and writes such trees out as
 * JSON. `Load` parses and `Convert` copies node by node; the accessors throw at a node's own
 * position when its shape is not the one asked for. `Trace` leads from JSON back to the tree and
 * leans on `ToJson` keeping the children's order.
 */
#include "bake/templates/source_tree.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace bake {
namespace {

using Json = nlohmann::ordered_json;
using Kind = SourceTree::Kind;

SourceTree Convert(const YAML::Node& node, const std::string& file, int line) {
    SourceTree tree{.file = file, .line = line};
    if (node.IsScalar()) {
        // yaml-cpp tags a quoted scalar "!", which lets '12' in quotes stay a text in `ToJson`
        // while a bare 12 becomes a number.
        tree.kind = node.Tag() == "!" ? Kind::Quoted : Kind::Plain;
        tree.text = node.Scalar();
    } else if (node.IsSequence()) {
        tree.kind = Kind::List;
        for (const YAML::Node& item : node) tree.children.push_back(Convert(item, file, item.Mark().line + 1));
    } else if (node.IsMap()) {
        tree.kind = Kind::Map;
        for (const auto& member : node) {
            // The key's line stands for the value, so a block that starts below its key is
            // reported at the key. Marks count from zero.
            SourceTree value = Convert(member.second, file, member.first.Mark().line + 1);
            if (tree.Find(member.first.Scalar())) value.Fail("'" + member.first.Scalar() + "' is given twice");
            tree.Set(member.first.Scalar(), std::move(value));
        }
    }
    return tree;
}

}  // namespace

SourceTree SourceTree::Load(const Path& file) {
    try {
        return Convert(YAML::Load(ReadSource(file)), file, 1);
    } catch (const YAML::Exception& error) {
        throw ContentError(file, error.mark.line + 1, error.msg);
    }
}

const std::string& SourceTree::Text() const {
    if (!IsScalar()) Fail("expected a text or a number");
    return text;
}

const std::vector<SourceTree>& SourceTree::Items() const {
    if (kind != Kind::List) Fail("expected a list");
    return children;
}

const std::vector<SourceTree>& SourceTree::Members() const {
    if (!IsMap()) Fail("expected a map");
    return children;
}

const SourceTree* SourceTree::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &SourceTree::key);
    return found == children.end() ? nullptr : &*found;
}

SourceTree* SourceTree::Find(std::string_view name) { return const_cast<SourceTree*>(std::as_const(*this).Find(name)); }

SourceTree& SourceTree::Set(std::string_view name, SourceTree value) {
    value.key = name;
    SourceTree* held = Find(name);
    // A replaced member keeps its place; an append may move the others and so invalidate pointers
    // from `Find`.
    return held ? *held = std::move(value) : children.emplace_back(std::move(value));
}

void SourceTree::Erase(std::string_view name) {
    std::erase_if(children, [&](const SourceTree& member) { return member.key == name; });
}

SourceTree SourceTree::Spawn(Kind newKind, std::string newText) const {
    return {.kind = newKind, .key = key, .text = std::move(newText), .file = file, .line = line};
}

Json SourceTree::ToJson() const {
    Json json;
    switch (kind) {
        case Kind::Null: break;
        case Kind::Quoted: json = text; break;
        case Kind::Plain:
            // What is no JSON parses to a discarded value instead of throwing, so 007 stays a
            // text; so does null, being neither number nor boolean.
            json = Json::parse(text, nullptr, false);
            if (!json.is_number() && !json.is_boolean()) json = text;
            break;
        case Kind::List:
            json = Json::array();
            for (const SourceTree& item : children) json.push_back(item.ToJson());
            break;
        case Kind::Map:
            json = Json::object();
            for (const SourceTree& member : children) json[member.key] = member.ToJson();
            break;
    }
    return json;
}

const SourceTree* SourceTree::Trace(const Json& whole, const Json* part) const {
    // Parts are told apart by address: `part` must point into `whole` itself, as an equal copy is
    // not found.
    if (&whole == part) return this;
    // Advances in step with `children`, so `whole` must be this tree's `ToJson` with nothing
    // added, removed or moved.
    auto twin = whole.begin();
    for (const SourceTree& child : children) {
        if (const SourceTree* found = child.Trace(*twin++, part)) return found;
    }
    return nullptr;
}

}  // namespace bake
