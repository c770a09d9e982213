/*
 * Saves a local user to disk and reads it back, to check what survives a save, a change of version
 * and a logout. Checks of saved data parse the save file again, so they see what was stored rather
 * than what the object remembers.
 */
#include "ostrel/loader/MobileSaveMgr.h"
#include "ostrel/system/Config.h"
#include "support/Paths.h"
#include "support/WorldTest.h"
#include "vostrane/game/VostraneLocalUser.h"

namespace vostrane {
namespace {

class LocalUserTest : public support::WorldTest {
protected:
    static VostraneLocalUser read(const Path& file) { return VostraneLocalUser(Xml::parse(readFile(file))); }
};

TEST_F(LocalUserTest, IsANewInstallUntilItIsSavedAndAgainAtAnotherVersion) {
    VostraneLocalUser user = read(support::sourceFolder() / "content/package/globalFiles/saveTemplate.xml");
    EXPECT_TRUE(user.isNewInstall());
    EXPECT_EQ(user.timeAskPublishFB(), 0);
    user.saveLastSession("me@example.org", "7", "1002");
    user.save();
    EXPECT_FALSE(read(MobileSaveMgr::saveFile()).isNewInstall());
    EXPECT_EQ(read(MobileSaveMgr::saveFile()).id_facebook(), "1002");

    // The file on disk is unchanged, but it was saved under another version, so reading it gives a
    // new install and the stored id 1002 is dropped.
    Config::set("versionSo", "2");
    EXPECT_TRUE(read(MobileSaveMgr::saveFile()).isNewInstall());
    EXPECT_EQ(read(MobileSaveMgr::saveFile()).id_facebook(), "none");
}

TEST_F(LocalUserTest, KeepsWhatItReadUntilTheLogout) {
    VostraneLocalUser user(Xml::parse(
        "<d><version>0.0.0</version><id_facebook>5</id_facebook><timeAskPublishFB>12</timeAskPublishFB></d>"));
    EXPECT_EQ(user.timeAskPublishFB(), 12);
    const auto saved = [&user] {
        user.save();
        std::vector<std::string> fields;
        for (const Xml& field : Xml::parse(readFile(MobileSaveMgr::saveFile())).children())
            fields.push_back(field.text());
        return fields;
    };
    // The third field was absent from the XML read above and is saved empty. The logout sets it to
    // none with the id and the time, but leaves the version alone.
    EXPECT_THAT(saved(), testing::ElementsAre("0.0.0", "5", "", "12"));
    user.logout();
    EXPECT_THAT(saved(), testing::ElementsAre("0.0.0", "none", "none", "none"));
}

}  // namespace
}  // namespace vostrane
