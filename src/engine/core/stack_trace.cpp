/*
 * Turns code addresses into readable lines with the help of the dynamic symbols alone. `backtrace`
 * collects the addresses, `dladdr` finds the symbol for each, and its name is demangled, stripped
 * of template arguments and cut to its last components. Type names go through the same last three
 * steps.
 */
#include "engine/core/stack_trace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr int kMaxFrames = 64;
constexpr std::string_view kScope = "::";

std::string Demangle(const char* symbol) {
    // The demangler allocates with malloc, hence `free`, and returns null for a name that is not
    // mangled, such as `main`, which is then used as it stands.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &free);
    return name ? name.get() : symbol;
}

std::string WithoutTemplateArguments(std::string_view name) {
    std::string plain;
    int depth = 0;
    for (const char c : name) {
        if (c == '<') ++depth;
        if (depth == 0) plain += c;
        // Lowered only after the append, so the closing '>' is dropped too: `Map<int,
        // Set<int>>::Find` becomes `Map::Find`. A '>' at depth 0, as in `operator->`, stays.
        if (c == '>' && depth > 0) --depth;
    }
    return plain;
}

/// The last `count` components of a qualified name.
std::string_view Tail(std::string_view name, int count) {
    std::size_t scope = name.size();
    while (count-- > 0) {
        // For `a::b::C::f` and a count of 2, `scope` goes 10, 7, 4 and leaves `C::f`. The test for
        // 0 keeps scope - 1 from wrapping round.
        scope = scope == 0 ? std::string_view::npos : name.rfind(kScope, scope - 1);
        if (scope == std::string_view::npos) return name;
    }
    return name.substr(scope + kScope.size());
}

std::string DescribeFrame(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("{} () ", address);
    if (!info.dli_sname) {
        const std::string_view path = info.dli_fname;
        return fmt::format("{}+{:#x} () ", path.substr(path.rfind('/') + 1),
                           static_cast<char*>(address) - static_cast<char*>(info.dli_fbase));
    }
    const std::string signature = WithoutTemplateArguments(Demangle(info.dli_sname));
    // The parameters are split off first, since a `::` in their types would mislead `Tail`.
    const std::size_t open = signature.find('(');
    const std::string parameters = open == std::string::npos ? "()" : signature.substr(open);
    return ReplaceAll(fmt::format("{} {} ", Tail(signature.substr(0, open), 2), parameters), kScope, ".");
}

}  // namespace

std::string CurrentStackTrace() {
    std::array<void*, kMaxFrames> frames{};
    const auto count = static_cast<std::size_t>(backtrace(frames.data(), kMaxFrames));
    std::string trace;
    // Frame 0 is this function itself, so the trace starts with its caller.
    for (std::size_t i = 1; i < count; ++i) trace.append(DescribeFrame(frames[i])).append("\n");
    return trace;
}

std::string ShortTypeName(const std::type_info& type) {
    return std::string(Tail(WithoutTemplateArguments(Demangle(type.name())), 1));
}

}  // namespace engine
