#pragma once

#include <map>

#include "bake/templates/source_tree.h"

namespace bake {

/// The values that `$name`, `${name}` and `$(arithmetic)` stand for at one place of a template.
class Parameters {
public:
    void Set(const std::string& name, SourceTree value) { m_values[name] = std::move(value); }

    /// A copy of `tree` with every mention filled in.
    SourceTree Apply(const SourceTree& tree) const;

    /// Fails at `mention` when there is no such parameter.
    const SourceTree& Get(const std::string& name, const SourceTree& mention) const;

private:
    SourceTree ApplyToScalar(const SourceTree& scalar) const;

    std::map<std::string, SourceTree> m_values;
};

}  // namespace bake
