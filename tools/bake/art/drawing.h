#pragma once

#include <set>

#include "bake/workshop.h"

namespace bake {

/// One SVG source, read as far as the bake needs: what it defines and borrows, and its root's attributes.
class Drawing {
public:
    explicit Drawing(Path file);

    const Path& File() const { return m_file; }

    /// Empty when the root element lacks the attribute.
    std::string Attribute(std::string_view name) const;
    /// Fails unless the attribute is `count` numbers, or is absent and has a `fallback` for each.
    std::vector<float> Numbers(std::string_view name, std::size_t count, const char* fallback = "") const;

    /// The document with the definitions of those `libraries` that it needs, directly or through one another.
    std::string Complete(const std::vector<Drawing>& libraries) const;

private:
    Path m_file;
    std::string m_text;
    std::set<std::string> m_defined;
    /// Each id that is used but not defined here, and the line of its first use.
    std::map<std::string, int> m_borrowed;
};

/// Renders a complete SVG document to PNG bytes, by way of files at `scratch`.
std::string Rasterize(const std::string& svg, int width, int height, const Path& scratch, const Path& source);

}  // namespace bake
