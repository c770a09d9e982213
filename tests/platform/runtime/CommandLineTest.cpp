/*
 * Feeds argument lists to readCommandLine() and checks the Environment that it fills, the text
 * that it returns when there is help to show, and the errors for arguments that it refuses.
 */
#include "platform/runtime/CommandLine.h"

#include "platform/core/Environment.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class CommandLine : public support::WorldTest {
protected:
    // Puts a package folder that exists in front, so a test names only what it is about. A later
    // "--package" still counts, as the case of a bad folder needs.
    std::optional<std::string> read(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--package", folder.path()});
        return readCommandLine("Farm", arguments, environment);
    }

    Environment environment;
};

TEST_F(CommandLine, FillsTheEnvironment) {
    // Of two sizes the later one wins. A launch parameter is split at its first "=", so "gateway"
    // keeps the "=" within its value, and "empty" is kept with no value.
    EXPECT_EQ(read({"--size", "640x480", "gateway=http://host/?a=b", "--size", "1136x640", "--device", "ios",
                    "empty=", "--storage", "saves"}),
              std::nullopt);
    EXPECT_EQ(environment.screenWidth, 1136);
    EXPECT_EQ(environment.screenHeight, 640);
    EXPECT_EQ(environment.manufacturer, "iOS");
    EXPECT_EQ(environment.applicationFolder, folder.path());
    EXPECT_EQ(environment.storageFolder, "saves");
    EXPECT_THAT(environment.launchParameters, ElementsAre(Pair("empty", ""), Pair("gateway", "http://host/?a=b")));
}

TEST_F(CommandLine, DefaultsToADesktopThatSavesInTheUsersDataFolder) {
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    read({});
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(environment.device, Device::Desktop);
    EXPECT_EQ(environment.screenWidth, 1024);
    EXPECT_TRUE(equivalent(environment.storageFolder, folder.path() / "farm"));
}

TEST_F(CommandLine, ABadArgumentIsNamed) {
    const std::vector<std::string> cases[] = {
        {"--size", "800"},
        {"--size", "800x"},
        {"--size", "0x600"},
        {"--size", "800x600x1"},
        {"--device", "tv"},
        {"--size", "9999x600"},
        {"--package", "nowhere/"},
        {"--colour"},
        {"novalue"},
        {"=value"},
    };
    // The last word of each case is the one at fault, so it is what the error has to name.
    for (const auto& arguments : cases) EXPECT_ERROR(read(arguments), arguments.back());
}

TEST_F(CommandLine, HelpIsShownInPlaceOfRunning) {
    EXPECT_THAT(read({"--help"}), testing::Optional(HasSubstr("--storage")));
}

}  // namespace
}  // namespace platform
