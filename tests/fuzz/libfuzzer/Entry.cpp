// What libFuzzer calls. FUZZ_TARGET names the function that gives this program's target.
#include <algorithm>

#include "fuzz/Mutator.h"
#include "fuzz/Target.h"
#include "platform/core/Files.h"
#include "support/Paths.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const fuzz::Target target = fuzz::FUZZ_TARGET();
    const platform::Path corpus = support::buildFolder() / "corpus" / target.name;
    for (int index = 0; const std::string& seed : target.seeds()) {
        platform::writeFile(corpus / ("seed-" + std::to_string(index++)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FUZZ_TARGET().run(std::string(data, data + size));
    return 0;
}

/// libFuzzer's own changes mostly break a text's syntax, so every other change is ours.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    platform::Random chance(seed);
    const std::string changed = fuzz::mutate(std::string(data, data + size), chance).substr(0, maxSize);
    std::ranges::copy(changed, data);
    return changed.size();
}
