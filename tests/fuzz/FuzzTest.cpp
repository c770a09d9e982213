// A short run of each target, the same every time.
#include <gtest/gtest.h>

#include "fuzz/Mutator.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

void shortRun(const Target& target, int runsPerSeed) {
    platform::Random chance(1);
    int accepted = 0;
    int refused = 0;
    for (const std::string& seed : target.seeds()) {
        ASSERT_TRUE(target.run(seed)) << "this seed is out of date:\n" << seed;
        for (int run = 0; run < runsPerSeed; ++run) {
            const std::string input = mutate(seed, chance);
            ASSERT_NO_THROW(++(target.run(input) ? accepted : refused)) << input;
        }
    }
    // A run in which every input met the same fate has tried little.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(Fuzz, Amf) {
    shortRun(amfTarget(), 2000);
}

TEST(Fuzz, Gateway) {
    shortRun(gatewayTarget(), 6);
}

TEST(Fuzz, DataFiles) {
    shortRun(dataTarget(), 6);
}

TEST(Fuzz, InitAnswer) {
    shortRun(initTarget(), 8);
}

}  // namespace
}  // namespace fuzz
