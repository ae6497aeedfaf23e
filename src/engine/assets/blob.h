#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Immutable bytes that copies share, held in memory or mapped from a file. Any thread may read them.
class Blob {
public:
    /// Opens the file without reading it, so a piece of music costs a frame no more than a click does.
    /// Nothing when the file is missing or unreadable.
    static std::optional<Blob> Map(const std::string& path);

    Blob() = default;
    Blob(std::string bytes);

    std::string_view View() const { return m_view; }
    operator std::string_view() const { return m_view; }

    /// Throws when `offset` lies beyond the end.
    Blob Slice(std::size_t offset, std::size_t size) const { return {m_owner, m_view.substr(offset, size)}; }

private:
    Blob(std::shared_ptr<const void> owner, std::string_view view) : m_owner(std::move(owner)), m_view(view) {}

    std::shared_ptr<const void> m_owner;
    std::string_view m_view;
};

}  // namespace engine
