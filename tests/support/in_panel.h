#pragma once

#include <string_view>

#include "ui/framework/ui_manager.h"

namespace support {

/// The element, active or not, at an exact path below an open panel.
template <class Panel>
engine::ObjectRef In(std::string_view path) {
    return proDrav::UI().GetPanel<Panel>()->Object()->Find(path);
}

}  // namespace support
