#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/tables/table_format.h"

namespace proDrav {

/// A length that is negative, or that runs past its row or the end of the data.
class TableReadError : public std::runtime_error {
public:
    TableReadError() : std::runtime_error("Out of struct bound") {}
};

/// Reads the bytes of one configuration table into records. It owns the bytes and never looks outside them.
class TableReader {
public:
    explicit TableReader(std::string bytes);

    /// Reads the header and tells whether it is this format and version.
    bool ReadHeader();

    /// Appends every row of the body. On a TableReadError the rows before the fault stay in the list.
    template <class Record>
    void ReadRows(std::vector<Record>& rows) {
        for (std::int32_t tag = ReadTag(); tag != kEndTag; tag = ReadTag()) {
            if (tag != kRowTag) continue;
            EnterRow();
            rows.push_back(ReadFields<Record>());
            LeaveRow();
        }
    }

private:
    static constexpr std::int32_t kEndTag = -1;
    static constexpr std::int32_t kIndexMask = 0xFFFF;

    /// An unknown tag is passed over alone: the format gives no way to tell how long its payload is.
    template <class Record>
    Record ReadFields() {
        static constexpr auto kFields = Record::Fields();
        Record record;
        for (std::int32_t tag = ReadTag(); tag != kEndTag; tag = ReadTag()) {
            const auto index = static_cast<std::size_t>(tag & kIndexMask);
            if (index >= kFields.size() || kFields[index].Tag(index) != tag) continue;
            const auto& field = kFields[index];
            if (field.number) record.*field.number = ReadInt();
            // Without this, the compiler warns about a text that a record of numbers has no room for.
            if constexpr (sizeof(Record) >= sizeof(std::string)) {
                if (field.text) record.*field.text = ReadText();
            }
        }
        return record;
    }

    void EnterRow();
    void LeaveRow();
    std::int32_t ReadTag();
    std::int32_t ReadInt();
    std::size_t ReadLength();
    std::string ReadText();
    std::size_t Remaining() const { return m_bound - m_position; }

    std::string m_bytes;
    std::size_t m_position = 0;
    std::size_t m_bound;  ///< The end of the current row, or of the data between rows.
};

}  // namespace proDrav
