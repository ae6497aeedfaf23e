#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

/// How the driver names and reads what is on screen.
namespace drive {

/// The active object at a path of names, each a descendant of the one before. Of several matches the one nearest
/// the top wins; "Name[2]" asks for the third. Null when there is none.
engine::ObjectRef FindActive(std::string_view path);

/// The object's own text, or else the first one shown below it.
std::optional<std::string> ShownText(const engine::SceneObject& object);

/// The active objects from `object` down, one a line and indented, with their texts.
std::string DescribeTree(const engine::SceneObject& object, int depth = 0);

}  // namespace drive
