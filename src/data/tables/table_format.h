#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The binary form of a configuration table, shared by the game's reader and the content build's writer.
///
/// A file is the text "TABRIX", the version, then rows. A row is its tag, its length in bytes, then tagged fields.
/// Integers are 32-bit little-endian; a text is its byte count followed by UTF-8.
namespace proDrav {

inline constexpr std::string_view kTableFolder = "TabrixDataBaseBin/";
inline constexpr std::string_view kTableMagic = "TABRIX";
inline constexpr std::int32_t kTableVersion = 2;

/// The upper half of a tag. The tables of this game use only Int32 and String fields.
enum class ValueKind { None, Int32, Int64, UInt32, UInt64, Float, String, Bool, Enum, Struct, Row };

constexpr std::int32_t MakeTag(ValueKind kind, std::size_t index) {
    return static_cast<std::int32_t>(kind) << 16 | static_cast<std::int32_t>(index);
}

inline constexpr std::int32_t kRowTag = MakeTag(ValueKind::Row, 0);

/// One column of a record. Its place in the record's `Fields()` is its index in the file.
template <class Record>
struct Field {
    constexpr Field(std::string_view columnName, int Record::*member) : name(columnName), number(member) {}
    constexpr Field(std::string_view columnName, std::string Record::*member) : name(columnName), text(member) {}

    constexpr std::int32_t Tag(std::size_t index) const {
        return MakeTag(number ? ValueKind::Int32 : ValueKind::String, index);
    }

    std::string_view name;
    int Record::*number = nullptr;
    std::string Record::*text = nullptr;
};

}  // namespace proDrav
