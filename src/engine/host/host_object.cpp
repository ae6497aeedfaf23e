/*
 * Looks a method up by name and checks the number of arguments before its typed wrapper unpacks
 * them, because `Apply` indexes the vector without a bounds check of its own.
 */
#include "engine/host/host_object.h"

#include <fmt/core.h>

namespace engine {

HostValue HostObject::Invoke(std::string_view method, const HostArguments& arguments) {
    const auto found = m_methods.find(method);
    if (found == m_methods.end()) Fail(method, "does not exist");
    if (found->second.arity != arguments.size()) Fail(method, "takes another number of arguments");
    return found->second.call(arguments);
}

void HostObject::Fail(std::string_view method, std::string_view reason) const {
    throw HostError(fmt::format("The method '{}' of {} {}", method, m_typeName, reason));
}

}  // namespace engine
