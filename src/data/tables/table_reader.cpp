/*
 * Decodes a table's bytes with one cursor, `m_position`, and one limit, `m_bound`, which narrows
 * to the end of a row and afterwards widens to the whole data again. Reads test the limit before
 * they take bytes.
 */
#include "data/tables/table_reader.h"

#include <utility>

namespace proDrav {

TableReader::TableReader(std::string bytes) : m_bytes(std::move(bytes)), m_bound(m_bytes.size()) {}

bool TableReader::ReadHeader() {
    try {
        return ReadText() == kTableMagic && ReadInt() == kTableVersion;
    } catch (const TableReadError&) {
        return false;
    }
}

void TableReader::EnterRow() {
    const std::size_t length = ReadLength();
    m_bound = m_position + length;
}

void TableReader::LeaveRow() { m_bound = m_bytes.size(); }

// One to three leftover bytes count as the end here, whereas `ReadInt` would throw on them.
std::int32_t TableReader::ReadTag() { return Remaining() < sizeof(std::int32_t) ? kEndTag : ReadInt(); }

std::int32_t TableReader::ReadInt() {
    if (Remaining() < sizeof(std::int32_t)) throw TableReadError();
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The cast to an unsigned byte keeps values above 0x7F from sign-extending; 2C 01 00 00
        // gives 300.
        value |= std::uint32_t{static_cast<std::uint8_t>(m_bytes[m_position++])} << shift;
    }
    return static_cast<std::int32_t>(value);
}

std::size_t TableReader::ReadLength() {
    const std::int32_t length = ReadInt();
    if (length < 0 || static_cast<std::size_t>(length) > Remaining()) throw TableReadError();
    return static_cast<std::size_t>(length);
}

std::string TableReader::ReadText() {
    const std::size_t length = ReadLength();
    return m_bytes.substr(std::exchange(m_position, m_position + length), length);
}

}  // namespace proDrav
