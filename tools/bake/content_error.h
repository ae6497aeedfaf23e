#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A mistake in a content source, worded like a compiler's message so that editors can jump to it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::filesystem::path& file, int line, const std::string& reason)
        : std::runtime_error(file.string() + ":" + std::to_string(line) + ": error: " + reason) {}
};

}  // namespace bake
