// morvat-fuzz: libFuzzer on the target that MORVAT_FUZZ_TARGET names. It takes libFuzzer's own arguments.

#include <algorithm>
#include <cstdlib>

#include "fuzz/rig.h"
#include "fuzz/targets.h"
#include "soak/dice.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view kNumberCharacters = "-.0123456789";
constexpr std::string_view kEdgeNumbers[] = {
    "0",     "1",    "-1",    "2",     "25",    "1000",       "100000",      "-100000",
    "1e-30", "3e38", "-3e38", "1e-44", "0.001", "2147483647", "-2147483648", "9223372036854775807"};

const fuzz::Target& ChosenTarget() {
    const char* name = std::getenv("MORVAT_FUZZ_TARGET");
    const auto* target = std::ranges::find(fuzz::kTargets, name ? name : "", &fuzz::Target::name);
    fuzz::Require(target != std::end(fuzz::kTargets), "MORVAT_FUZZ_TARGET names no target");
    return *target;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target& target = ChosenTarget();
    // Never destroyed: by then the statics that ending a run needs may be gone.
    static fuzz::Rig& rig = *new fuzz::Rig;
    target.run(rig, {reinterpret_cast<const char*>(data), size});
    rig.RequireNoException();
    return 0;
}

/// Most formats are text, where changing bytes seldom gives anything but a syntax error. So every other time, one whole
/// number gives way to an extreme one.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    soak::Dice dice(seed);
    std::string text(data, data + size);
    const std::size_t digit = text.find_first_of("0123456789", dice.Below(size + 1));
    if (digit == std::string::npos || dice.OnceIn(2)) return LLVMFuzzerMutate(data, size, maxSize);

    const std::size_t begin = text.find_last_not_of(kNumberCharacters, digit) + 1;
    text.replace(begin, text.find_first_not_of(kNumberCharacters, digit) - begin, dice.OneOf(kEdgeNumbers));
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
