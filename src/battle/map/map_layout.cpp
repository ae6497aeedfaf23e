/*
 * Turns a map string into types and a size, and back again. Reading is lenient, so `CheckCells`
 * decides whether the result can make a grid.
 */
#include "battle/map/map_layout.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace proDrav {
namespace {

std::vector<int> ReadNumbers(std::string_view list) {
    std::vector<int> numbers;
    if (list.empty()) return numbers;
    for (const std::string& item : engine::Split(list, ',')) numbers.push_back(engine::ParseInt(item).value_or(0));
    return numbers;
}

}  // namespace

void MapLayout::Read(std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string> parts = engine::Split(text, '&');
    if (parts.empty()) {
        engine::LogError("读取地图数据为空");
        return;
    }

    types.clear();
    for (const int number : ReadNumbers(parts[0])) types.push_back(static_cast<MapNodeType>(number));

    // The types are replaced by now; without a usable size the earlier width and height stay.
    if (parts.size() < 2 || parts[1].empty()) return;
    const std::vector<int> size = ReadNumbers(parts[1]);
    if (size.size() != 2) {
        engine::Log("数据为空 或 数据长度不对");
        return;
    }
    width = size[0];
    height = size[1];
}

std::string MapLayout::ToString() const {
    std::string text;
    for (const MapNodeType type : types) text += std::to_string(static_cast<int>(type)) + ',';
    // The last comma becomes the separator: types 1 and 2 on a 2 by 1 map give "1,2&2,1".
    if (!text.empty()) text.back() = '&';
    return text + fmt::format("{},{}", width, height);
}

bool MapLayout::CheckCells() const {
    // Multiplied in 64 bits, as two large sizes would overflow an int. Sizes of -2 and -3 would
    // fit six types, hence the test of the signs below.
    const bool fits = std::int64_t{width} * height == std::ssize(types);
    if (!fits) engine::LogError("数据长度与标识长度不匹配");
    return fits && width > 0 && height > 0;
}

}  // namespace proDrav
