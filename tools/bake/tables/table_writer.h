#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bake/tables/table_source.h"

/// Writes records in the binary table format. Every field is written, so an empty text stays empty when it is read.
namespace bake::tables {

inline void AppendInt(std::string& bytes, std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
}

/// Texts and rows alike are their length followed by their bytes.
inline void AppendSized(std::string& bytes, std::string_view payload) {
    AppendInt(bytes, static_cast<std::int32_t>(payload.size()));
    bytes += payload;
}

template <class Record>
std::string WriteFields(const Record& record) {
    std::string bytes;
    std::size_t index = 0;
    for (const auto& field : Record::Fields()) {
        AppendInt(bytes, field.Tag(index++));
        if (field.number) {
            AppendInt(bytes, record.*field.number);
        } else {
            AppendSized(bytes, record.*field.text);
        }
    }
    return bytes;
}

template <class Record>
std::string WriteTable(const Sheet<Record>& sheet) {
    std::string bytes;
    AppendSized(bytes, proDrav::kTableMagic);
    AppendInt(bytes, proDrav::kTableVersion);
    for (const Record& record : sheet.rows) {
        AppendInt(bytes, proDrav::kRowTag);
        AppendSized(bytes, WriteFields(record));
    }
    return bytes;
}

}  // namespace bake::tables
