#include "support/Robot.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using StartTest = support::Robot;

TEST_F(StartTest, ADesktopGoesStraightToTheTown) {
    startGame();
    EXPECT_EQ(server.methodsCalled.front(), "Init");
    EXPECT_TRUE(engine().isInGame());
}

}  // namespace
}  // namespace vostrane
