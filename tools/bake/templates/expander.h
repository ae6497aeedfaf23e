#pragma once

#include <map>

#include "bake/templates/parameters.h"

namespace bake {

/// Resolves a template's pieces, parameters, repeats and overrides into the plain object tree the game loads.
class Expander {
public:
    explicit Expander(Path templateDir) : m_templateDir(std::move(templateDir)) {}

    SourceTree Expand(const std::string& resourcePath);

private:
    /// The root of the file that `use` names, with `arguments` (may be null) for its parameters.
    SourceTree ExpandFile(const SourceTree& use, const SourceTree* arguments);
    SourceTree ExpandObject(const SourceTree& source, const Parameters& parameters);
    /// Lays what `source` itself says over `object`.
    void Overlay(SourceTree& object, const SourceTree& source, const Parameters& parameters);
    void AppendChildren(SourceTree& parent, const SourceTree& entries, const Parameters& parameters);

    Path m_templateDir;
    std::map<std::string, SourceTree> m_files;
    std::vector<std::string> m_openFiles;
};

}  // namespace bake
