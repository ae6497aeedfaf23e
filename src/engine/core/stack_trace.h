#pragma once

#include <string>
#include <typeinfo>

/// What the program can tell about itself without debugging information. Usable from any thread.
namespace engine {

/// The calling thread's frames, innermost first, a line each: "Type.Method (int, float) ", or the module and the
/// offset in it for a function that has no exported name.
std::string CurrentStackTrace();

/// The type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
