// Random play, also with exceptions thrown at random inside the game's own work. scripts/soak makes the long runs;
// VOSTRANE_SEED, VOSTRANE_ACTIONS and VOSTRANE_FAULT_RATE replay one of its games.
#include "support/Monkey.h"

namespace vostrane {
namespace {

using platform::Device;

struct Setup {
    const char* name;
    Device device;
    int width;
    int height;
    bool lite = false;
};

class RandomPlay : public testing::WithParamInterface<Setup>, public support::Monkey {
public:
    RandomPlay() : Monkey(GetParam().lite) {}
};

TEST_P(RandomPlay, NeitherBreaksNorGetsStuck) {
    const int seed = support::settingOr("VOSTRANE_SEED", 1);
    fmt::print(stderr, "seed {}\n", seed);
    chance.seed(static_cast<std::uint64_t>(seed * GetParam().width));
    device = GetParam().device;
    openScreen(GetParam().width, GetParam().height);

    run(support::settingOr("VOSTRANE_ACTIONS", 400));
    fmt::print("{}\n", report());
}

/// One in this many pieces of guarded work throws, by default.
constexpr int FAULT_RATE = 300;

class RandomPlayWithFaults : public RandomPlay {};

TEST_P(RandomPlayWithFaults, GoesOnAndAgreesWithTheServerWhenItsOwnWorkThrows) {
    const int seed = support::settingOr("VOSTRANE_SEED", 1);
    fmt::print(stderr, "seed {}\n", seed);
    chance.seed(static_cast<std::uint64_t>(seed * GetParam().width + 1));
    device = GetParam().device;
    openScreen(GetParam().width, GetParam().height);
    faultRate = support::settingOr("VOSTRANE_FAULT_RATE", FAULT_RATE);

    run(support::settingOr("VOSTRANE_ACTIONS", 400));
    fmt::print("{}\n", report());
}

const auto SETUPS =
    testing::Values(Setup{"Desktop", Device::Desktop, 1024, 768}, Setup{"Ios", Device::Ios, 480, 320},
                    Setup{"Android", Device::Android, 800, 480}, Setup{"AndroidLite", Device::Android, 854, 480, true});
const auto nameOf = [](const auto& info) { return info.param.name; };

INSTANTIATE_TEST_SUITE_P(On, RandomPlay, SETUPS, nameOf);
INSTANTIATE_TEST_SUITE_P(On, RandomPlayWithFaults, SETUPS, nameOf);

}  // namespace
}  // namespace vostrane
