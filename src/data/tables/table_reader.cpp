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
    const size_t length = ReadLength();
    m_bound = m_position + length;
}

void TableReader::LeaveRow() { m_bound = m_bytes.size(); }

int32_t TableReader::ReadTag() { return Remaining() < sizeof(int32_t) ? kEndTag : ReadInt(); }

int32_t TableReader::ReadInt() {
    if (Remaining() < sizeof(int32_t)) throw TableReadError();
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= uint32_t{static_cast<uint8_t>(m_bytes[m_position++])} << shift;
    }
    return static_cast<int32_t>(value);
}

size_t TableReader::ReadLength() {
    const int32_t length = ReadInt();
    if (length < 0 || static_cast<size_t>(length) > Remaining()) throw TableReadError();
    return static_cast<size_t>(length);
}

std::string TableReader::ReadText() {
    const size_t length = ReadLength();
    return m_bytes.substr(std::exchange(m_position, m_position + length), length);
}

}  // namespace proDrav
