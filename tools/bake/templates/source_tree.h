#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "bake/workshop.h"

namespace bake {

/// A piece of YAML that remembers where it was written, however far merging and parameters carry it.
struct SourceTree {
    enum class Kind { Null, Plain, Quoted, List, Map };

    static SourceTree Load(const Path& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Each fails unless the tree has that shape.
    const std::string& Text() const;
    const std::vector<SourceTree>& Items() const;
    const std::vector<SourceTree>& Members() const;

    const SourceTree* Find(std::string_view name) const;
    SourceTree* Find(std::string_view name);
    /// Replaces or appends a member of a map.
    SourceTree& Set(std::string_view name, SourceTree value);
    void Erase(std::string_view name);

    /// A new, childless tree that counts as written where this one was.
    SourceTree Spawn(Kind newKind, std::string newText = {}) const;

    nlohmann::ordered_json ToJson() const;
    /// The part of this tree that `part` of its JSON came from, or null.
    const SourceTree* Trace(const nlohmann::ordered_json& whole, const nlohmann::ordered_json* part) const;

    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(file, line, reason); }

    Kind kind = Kind::Null;
    /// Its name in the map that holds it.
    std::string key;
    std::string text;
    std::vector<SourceTree> children;
    std::string file;
    int line = 1;
};

}  // namespace bake
