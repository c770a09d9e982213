/*
 * Drives the game from launch to the town and checks what the player sees when the server, the
 * package, the login or a picture fails. The usual course is to set the device, the launch
 * parameters or the package files, call launch(), change what the web or the loader gives before
 * the start gets to it, and wait for an outcome. Failures the player can retry show as
 * AlertNoChoicePopUp, which alertText() reads and retry() closes, while broken package files end
 * in StartupFailure and are looked up in the log. ScreenSizeTest stands apart and checks drawing
 * and dragging at several screen sizes.
 */
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/MobileSaveMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/shell/APreloadScreen.h"
#include "ostrel/shell/StartupFailure.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "platform/core/Text.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalNetwork.h"
#include "server/Database.h"
#include "support/Paths.h"
#include "support/Robot.h"
#include "vostrane/game/AchievementAsset.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/VostraneGameEngine.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {
namespace {

using support::LocalServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartTest : public support::Robot {
protected:
    void waitForTown() {
        waitUntil([] { return engine().stage().isInGame(); }, "the town");
    }

    // Waits for the alert before reading it and leaves it open, so a test that expects a further
    // alert has to call retry() or close this one first.
    std::string alertText() {
        waitForPopUp("AlertNoChoicePopUp");
        return textOf("AlertNoChoicePopUp/txt");
    }

    /// Closes the start error, which has the game try again.
    void retry() { closePopUp(); }

    // One test serves this address with bytes that are no picture and another lets it stall; both
    // then expect an asset of width 0.
    const std::string THUMBNAIL = std::string(LocalServer::STREAM_URL) + "achievements/mission1.png";
};

TEST_F(StartTest, ADesktopGoesFromTheLoadingScreenToALivingTown) {
    launch();
    // Holds the last frame seen while the loading screen existed. Once the screen is gone the poll
    // compares this value with itself, so the final pass cannot fail.
    int lastFrame = 1;
    waitUntil(
        [&] {
            const APreloadScreen* screen = APreloadScreen::getInstance();
            const int frame = screen ? screen->getAnim()->currentFrame() : lastFrame;
            // std::exchange stores the new frame and returns the one before, so the check is that
            // the animation never runs backwards. With 40 seen before and 55 now, it compares 40
            // <= 55 and keeps 55.
            EXPECT_LE(std::exchange(lastFrame, frame), frame);
            return !screen;
        },
        "the end of the loading screen");
    // The loading screen may only go once it has shown its frame 100; a screen closed early would
    // leave a smaller number here.
    EXPECT_EQ(lastFrame, 100);
    EXPECT_EQ(server.methodsCalled.front(), "Init");
    EXPECT_TRUE(SoundManager::getInstance().isPlaying(SoundMgrVostrane::SND_MUSIC));
    EXPECT_FALSE(display().showsStats());
    EXPECT_THAT(analytics(), Contains(HasSubstr("trackEvent::Game::Connect::FacebookGraphUser.GENDER_")));
    EXPECT_THAT(analytics(), Not(Contains("trackPage::Install")));
    EXPECT_FALSE(std::filesystem::exists(LocalAnalytics::file()));
}

TEST_F(StartTest, AnotherContextUsesItsOwnGatewayAndThePrivateApplication) {
    // The live gateway is set to an address that leads nowhere, so the start can only succeed if
    // the "beta" context picks gateway_beta.
    launchParameters = {{"remote_context", "beta"}, {"gateway_beta", LocalServer::GATEWAY}, {"gateway_live", "wrong"}};
    startGame();
    EXPECT_EQ(Config::get("FBAPIId"), Config::get("FBAPIId_private"));
    EXPECT_TRUE(display().showsStats());
}

TEST_F(StartTest, WithTheServerDownTheGameSaysSoAndGetsInOnceItIsUp) {
    server.isUp = false;
    launch();
    EXPECT_THAT(alertText(), HasSubstr("Impossible de joindre le serveur"));
    play(500);
    shoot("start-server-down");
    // The lowest byte of a pixel is blue and the next one green. A pixel of 0x3080C0 would pass,
    // with blue 0xC0 above green 0x80.
    const std::uint32_t sky = pixel(5, 5);
    EXPECT_GT(sky & 0xFF, (sky >> 8) & 0xFF) << "more blue than green";
    // The same pixel must come back after the graphics context is lost, which shows that the
    // picture behind the alert is drawn again and not left blank.
    loseContext();
    play(1000);
    EXPECT_EQ(pixel(5, 5), sky);
    retry();
    // The server is still down, so the retry fails too. The new alert has to replace the old one,
    // as the next check allows a single pop-up.
    alertText();
    EXPECT_THAT(popUps(), ElementsAre("AlertNoChoicePopUp"));

    server.isUp = true;
    retry();
    waitForPopUp("PopupLoadLevel");
    EXPECT_EQ(textOf("mcLoadMessage"), "Chargement de la ville...");
    shoot("start-retry");
    waitForTown();
    EXPECT_THAT(popUps(), ElementsAre("WelcomePopUp"));
    // Attempts made while the server was down are not among its calls, and the successful retry
    // must send Init once, not once for each earlier try.
    EXPECT_THAT(server.methodsCalled, Contains("Init").Times(1));
}

// A file that cannot be read, or that names what the package lacks, ends the start with its name.
TEST_F(StartTest, AMalformedAnswerFailsTheStartByName) {
    // Each edit keeps the length, so that the encoded texts keep their sizes.
    const std::pair<std::string, std::string> edits[] = {
        {"</items>", "<<items>"}, {"item_semence_0", "item_semence_X"}, {"<price>14<", "<price>-4<"}};
    // Runs parallel to `edits`: the picture at an index shows the alert for the edit at the same
    // index, so a new edit needs a name here too.
    const char* const shots[] = {"start-bad-answer", "start-missing-picture", "start-odd-value"};
    for (std::size_t edit = 0; edit < std::size(edits); ++edit) {
        const auto& [before, after] = edits[edit];
        SCOPED_TRACE(after);
        if (edit > 0) quit();
        launch();
        // The route is set after launch() in each pass and holds references to the texts of this
        // pass's edit. Those live in `edits`, which outlasts the loop.
        web->route(LocalServer::GATEWAY, [this, &before, &after](HttpRequest request) {
            request.url.erase(0, std::string_view(LocalServer::ADDRESS).size());
            HttpResponse response = server.handle(request);
            // The real answer is built first and then damaged, so everything but the edited text
            // stays as the server sent it. For example "</items>" and "<<items>" both have eight
            // characters.
            response.body = replaceAll(response.body, before, after);
            return response;
        });
        EXPECT_THAT(alertText(), HasSubstr("items.xml"));
        EXPECT_FALSE(engine().stage().isInGame());
        play(500);
        shoot(shots[edit]);
    }
}

// An account that the server cannot read against its data fails the same way at every try: the start error gives the
// server's own words, which name the file, and never the network's.
TEST_F(StartTest, AnAccountThatTheServerCannotReadIsToldInTheServersWords) {
    const Path databaseFile = folder.path() / "server.sqlite";
    // A second server with its own database file, apart from the fixture's `server`, so the
    // account can be damaged on disk while the server goes on using it.
    LocalServer damaged(clock, {.dataFolder = support::buildFolder() / "server-data", .databaseFile = databaseFile});
    // Init has to come first, because the query below expects a stored row for PLAYER and reads it
    // with at(0).
    damaged.call(PLAYER, "Init");
    {
        // The block limits the life of this second connection, so it is closed before the game's
        // first request reaches the damaged account.
        server::Database database(databaseFile);
        const std::string profile =
            database.run("SELECT profile FROM accounts WHERE uid = ?", {PLAYER}).at(0)[0].toText();
        const std::string unknownTractor = replaceAll(profile, "<tractor><upgrade>0<", "<tractor><upgrade>9<");
        // Without this check a change in the profile's layout would make the replacement do
        // nothing, and the test would go on with a healthy account.
        ASSERT_NE(unknownTractor, profile);
        database.run("UPDATE accounts SET profile = ? WHERE uid = ?", {unknownTractor, PLAYER});
    }
    launch();
    web->route(LocalServer::GATEWAY, [&damaged](HttpRequest request) {
        request.url.erase(0, std::string_view(LocalServer::ADDRESS).size());
        return damaged.handle(request);
    });
    // Two passes show that a retry meets the same answer: the damage is in the stored profile, so
    // asking again cannot cure it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string message = alertText();
        EXPECT_THAT(message, HasSubstr("items.xml"));
        EXPECT_THAT(message, Not(HasSubstr("Impossible de joindre")));
        if (attempt == 0) {
            play(500);
            shoot("start-damaged-account");
        }
        EXPECT_FALSE(engine().stage().isInGame());
        retry();
        // The loading pop-up of the new try has to be gone before the next pass looks for that
        // try's alert.
        waitUntilGone("PopupLoadLevel");
    }
}

TEST_F(StartTest, ALevelWithoutAFarmEndsTheProgram) {
    allowUncaughtErrors();
    launch();
    waitUntil([this] { return display().root() != nullptr; }, "the engine");
    // The swap has to fall between two moments: after the package is loaded, because the shipped
    // level is read here, and before the map is built from it, or the change would come too late.
    const std::string level = VlemLoader::getText("lvlD.xml");
    VlemLoader::setContent("lvlD.xml", replaceAll(level, "dalleBaseField_normal", "dalleBasePlain_normal"), true);
    waitUntil(StartupFailure::wasReported, "the failure");
    EXPECT_TRUE(wasLogged("cannot start: lvlD.xml: "));
}

// While the town is built, only what the map's own work throws names the level; a failure elsewhere meanwhile is
// reported as at any other time, and the game starts.
TEST_F(StartTest, AFailureElsewhereWhileTheTownIsBuiltDoesNotEndTheStart) {
    allowUncaughtErrors();
    launch();
    waitUntil([this] { return display().root() != nullptr; }, "the engine");
    bool thrown = false;
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, [&] {
        // Throws once, and only in the window where the level object exists but the town is not
        // yet in play. Outside that window the error would not test the building of the map.
        if (thrown || !engine().map().LvlD() || engine().stage().isInGame()) return;
        thrown = true;
        throw Error("elsewhere");
    });
    waitForTown();
    // Proves that the window was hit. If the town were ready before a frame event fell into it,
    // the remaining checks would say nothing about the case.
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(StartupFailure::wasReported());
    EXPECT_THAT(uncaughtErrors, ElementsAre("elsewhere"));
}

TEST_F(StartTest, ABrokenTagTableEndsTheProgram) {
    allowUncaughtErrors();
    launch();
    waitUntil([this] { return display().root() != nullptr; }, "the engine");
    // The tag table is replaced once the engine exists but before it is parsed, so the failure
    // arises in the start itself.
    VlemLoader::setContent("interpret.xml", "<broken", true);
    waitUntil(StartupFailure::wasReported, "the failure");
    EXPECT_TRUE(wasLogged("cannot start: interpret.xml"));
}

TEST_F(StartTest, APackageFileThatLacksWhatTheGameNeedsIsNamed) {
    // `file` is the path inside the package, `content` replaces that file whole, and `message` is
    // the part of a log line that must appear.
    struct Case {
        std::string file;
        std::string content;
        std::string message;
    };
    // Builds well-formed XML of a chosen depth: nested("gui", 2) gives <gui><x><x></x></x></gui>.
    // Only the depth can be at fault in such a file.
    const auto nested = [](std::string_view root, int depth) {
        std::string open;
        std::string close;
        for (int level = 0; level < depth; ++level) open += "<x>", close += "</x>";
        return fmt::format("<{}>{}{}</{}>", root, open, close, root);
    };
    // Covers text that is not XML, well-formed files that lack something needed, values of the
    // wrong type, and nesting far beyond the limit of 128, which must end in a message and not
    // exhaust the stack. A file may appear more than once with different faults. For a bad picture
    // the message also gives the place in preload.symbols that refers to it.
    const Case cases[] = {
        {"globalFiles/GUI_structure.xml", nested("gui", 50'000), "GUI_structure.xml:1: <x> lies deeper than 128"},
        {"globalFiles/saveTemplate.xml", nested("savedDatas", 200'000), "saveTemplate.xml:1: <x> lies deeper than 128"},
        {"globalFiles/config.xml",
         R"(<system><languages type="Array">fr</languages><langPath type="Number">lang/</langPath></system>)",
         R"(config.xml: <langPath type="Number">lang/</langPath> is not a number)"},
        {"globalFiles/config.xml", "<system><language>fr</language></system>",
         "config.xml: no value for languages, langPath"},
        {"globalFiles/remote_config.xml", "garbage", "remote_config.xml:1: not well-formed XML"},
        {"globalFiles/remote_config.xml", "<system/>", "remote_config.xml: no value for DEV_FB_ID"},
        {"globalFiles/GUI_structure.xml", "<gui><assets/></gui>",
         "GUI_structure.xml: GUIMgr (asset \"GUIMgr\") has no child \"screenContainer\""},
        {"lang/fr/mobile_fr.xml",
         R"(<xliff><file><header/><body><trans-unit resname="IDS_RENAMED"><source>x</source></trans-unit></body></file></xliff>)",
         "lang/fr/mobile_fr.xml: no text IDS_"},
        {"lang/fr/mobile_fr.xml", "<xliff version='1.0'/>",
         "lang/fr/mobile_fr.xml:1: the first child of <xliff> is not <file>"},
        {"preload/farm.png", "no picture", "preload/farm.png (preload.symbols:50): it is neither a PNG nor a JPEG"},
        {"preload.symbols", "<library/>", "preload.symbols: "},
        {"globalFiles/interpret.xml", "<commands/>", "interpret.xml:1: the element is <commands>, not <tags>"},
        {"textures/MD/Decor/Decor_1.xml", "<TextureAtlas/>", "Decor_1.xml:1: <TextureAtlas> holds no <SubTexture>"},
        {"globalFiles/sound.xml", "<sounds/>", "sound.xml:1: <sounds> has no <files>"},
        {"globalFiles/assets.xml", "<xml/>", "assets.xml:1: <xml> describes no asset"},
        {"textures/MD/vehicle_db/vehicle_db_1.xml", "<TextureAtlas name='vehicle_db'/>",
         "vehicle_db_1.xml:1: <TextureAtlas> holds no <SubTexture>"},
        {"globalFiles/saveTemplate.xml", "<userData/>",
         "saveTemplate.xml:1: the element is <userData>, not <savedDatas>"},
    };
    allowUncaughtErrors();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        // Each case needs a fresh start. The log is emptied so that an earlier message cannot
        // satisfy this case, and packageFiles is assigned anew so that the file broken before is
        // the shipped one again.
        quit();
        logLines.clear();
        packageFiles = {{each.file, each.content}};
        launch();
        waitUntil(StartupFailure::wasReported, "the start error");
        EXPECT_TRUE(wasLogged(each.message));
    }
}

TEST_F(StartTest, ABrokenRemoteConfigurationLeavesTheLaunchParametersToReachTheServer) {
    device = Device::Android;
    // The XML is cut off before its closing tags. In the cases above, without a device set, a
    // malformed remote configuration ends the start; on Android the start goes on with the launch
    // parameters.
    packageFiles = {{"globalFiles/remote_config.xml", "<system><remote_context>"}};
    startGame();
    EXPECT_EQ(Config::gateway(), LocalServer::GATEWAY);
    EXPECT_THAT(server.methodsCalled, Contains("Init"));
}

TEST_F(StartTest, AThumbnailThatDoesNotLoadIsLeftOutAndTheOthersFitTheTier) {
    // The screen is opened before launch() so that the start picks its textures for this size;
    // 480x320 is the size listed with tier "LD" below.
    openScreen(480, 320);
    launch();
    web->serve(THUMBNAIL, "no picture");
    waitUntil([] { return !APreloadScreen::getInstance(); }, "the town");
    EXPECT_TRUE(engine().stage().isInGame());
    // A picture that failed still yields an asset that can be asked for its size, but an empty
    // one.
    EXPECT_EQ(getAchievementAsset(THUMBNAIL)->width(), 0);
    const std::string other = std::string(LocalServer::STREAM_URL) + "achievements/betterave1.png";
    EXPECT_EQ(VlemLoader::getBitmap(other)->width(), 64);
    // The picture is 64 pixels wide but the asset spans 192 units, three times as much, and lies
    // centred on the origin: from -96 to -96 + 192 = 96.
    EXPECT_EQ(getAchievementAsset(other)->bounds(), (Rect{-96, -96, 192, 192}));
}

TEST_F(StartTest, APictureHostThatNeverAnswersHoldsTheStartForOnePictureTimeAtMost) {
    const std::string pictures = std::string(LocalServer::STREAM_URL) + "achievements/";
    const auto requestsFor = [](const std::vector<std::string>& addresses, const std::string& prefix) {
        return std::ranges::count_if(addresses, [&](const std::string& url) { return url.starts_with(prefix); });
    };
    launch();
    web->stall(pictures);
    // One request shows that the pictures have begun; settle() then lets the others go out before
    // they are counted.
    waitUntil([&] { return requestsFor(web->requested, pictures) > 0; }, "the pictures");
    settle();
    std::vector<std::string> thumbs;
    for (const std::string& thumb : VostraneAchievements::getInstance().getThumbs()) {
        // Achievements may share a thumbnail, which is requested once, so the expected number
        // counts distinct addresses.
        if (std::ranges::count(thumbs, LocalServer::STREAM_URL + thumb) == 0) {
            thumbs.push_back(LocalServer::STREAM_URL + thumb);
        }
    }
    // All at once.
    EXPECT_EQ(requestsFor(web->requested, pictures), requestsFor(thumbs, pictures));

    // A single timeout is skipped. As the requests are all out already, their waits run side by
    // side; fetched one after another, they would need one timeout each.
    skip(VlemLoader::WEB_PICTURE_TIMEOUT);
    waitForTown();
    EXPECT_EQ(getAchievementAsset(THUMBNAIL)->width(), 0);
}

TEST_F(StartTest, ADeviceAsksOnceAndThenLogsInByItself) {
    device = Device::Ios;
    launch();
    waitForPopUp("PopUpFacebookConnect");
    play(500);
    shoot("start-connect");
    // Nothing may be asked of the server until the player has logged in.
    EXPECT_THAT(server.methodsCalled, testing::IsEmpty());
    tapOn("btnFacebook");
    tapSocial("user_1002");
    waitForTown();
    EXPECT_THAT(server.methodsCalled, testing::IsSupersetOf({"FriendsGame", "Init"}));
    EXPECT_EQ(Xml::parse(readFile(MobileSaveMgr::saveFile())).child("id_facebook").text(), "1002");
    EXPECT_THAT(readFile(LocalAnalytics::file()), HasSubstr(R"("dimension1":"male","dimension2":)"));

    quit();
    launch();
    // No button is tapped in this second launch. The id 1002 kept in the save file must be enough
    // to log in, or the game would not be in the town when the loading screen ends.
    waitUntil([] { return !APreloadScreen::getInstance(); }, "the end of the loading screen");
    EXPECT_TRUE(engine().stage().isInGame());
    EXPECT_THAT(analytics(), Contains("trackPage::Install").Times(1));
}

TEST_F(StartTest, ARefusedLoginOrAFailedFriendsCallIsShownAndCanBeTriedAgain) {
    device = Device::Android;
    const auto setBehaviour = [](LocalNetwork::Behaviour how) { findSingleton<LocalNetwork>()->setBehaviour(how); };
    launch();
    waitForPopUp("PopUpFacebookConnect");
    const std::string failed = ExtendedLocale::text("IDS_ERROR_UNKNOWN_FACEBOOK");

    // Three tries in one session: the network refuses and its reason is added on a second line;
    // the login works but the friends call meets a dead server, which gives the general text
    // alone; then both work.
    setBehaviour(LocalNetwork::Behaviour::Refuse);
    tapOn("btnFacebook");
    EXPECT_EQ(alertText(), failed + "\nLe réseau local a refusé la demande.");
    shoot("start-login-refused");

    setBehaviour(LocalNetwork::Behaviour::Answer);
    server.isUp = false;
    // The retry asks for the login by itself, so the account can be chosen without tapping
    // btnFacebook again.
    retry();
    tapSocial("user_1001");
    EXPECT_EQ(alertText(), failed);

    server.isUp = true;
    retry();
    tapSocial("user_1001");
    waitForTown();
}

TEST_F(StartTest, ALoginThatGetsNoAnswerOnAndroidEndsInTheStartErrorAndItsRetry) {
    device = Device::Android;
    launch();
    waitForPopUp("PopUpFacebookConnect");
    // Set once the connect pop-up is open and before the tap, so it is the player's own login that
    // stays without an answer.
    findSingleton<LocalNetwork>()->setBehaviour(LocalNetwork::Behaviour::StaySilent);
    tapOn("btnFacebook");
    // The forced logout that comes first gets no answer either.
    skip(2 * 16'000);
    EXPECT_EQ(alertText(), ExtendedLocale::text("IDS_ERROR_UNKNOWN_FACEBOOK"));

    findSingleton<LocalNetwork>()->setBehaviour(LocalNetwork::Behaviour::Answer);
    retry();
    tapSocial("user_1001");
    waitForTown();
}

TEST_F(StartTest, ALoginErrorOnIosIsExplainedAsFarAsItsCodesAllow) {
    device = Device::Ios;
    launch();
    waitForPopUp("PopUpFacebookConnect");
    tapOn("btnFacebook");

    // No account is ever chosen in this test, so the login stays open and the only outcome is the
    // event built here. Closing the alert starts a new try, whose loading pop-up the next call
    // waits for.
    const auto alertFor = [this](int code, int category, bool shouldNotifyUser) {
        waitForPopUp("PopupLoadLevel");
        play(1000);
        SocialEvent login(SocialEvent::LOGIN_FAILED);
        login.errorCode = code;
        login.errorCategory = category;
        login.shouldNotifyUser = shouldNotifyUser;
        login.userMessage = "Non.";
        FacebookMgrVostrane::getInstance().dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::CONNECTION_ERROR, login));
        std::string text = alertText();
        engine().popups().closeCurrentPopUp();
        return text;
    };
    const std::string failed = ExtendedLocale::text("IDS_ERROR_UNKNOWN_FACEBOOK");
    // The code is 2 in all three calls. Category 4 selects the iOS text, category 3 falls back to
    // the general text with the user message added, and without shouldNotifyUser the general text
    // stands alone.
    EXPECT_EQ(alertFor(2, 4, true), ExtendedLocale::text("IDS_ERROR_IOS_FACEBOOK"));
    EXPECT_EQ(alertFor(2, 3, true), failed + "\nNon.");
    EXPECT_EQ(alertFor(2, 4, false), failed);
}

// Width and height are the input; tier and scale are what Constants must then hold.
struct Format {
    int width;
    int height;
    const char* tier;
    double scale;
};

class ScreenSizeTest : public support::Robot, public testing::WithParamInterface<Format> {};

TEST_P(ScreenSizeTest, TheTownFillsTheScreenAndFollowsTheFingerFromItsEdge) {
    const auto [width, height, tier, scale] = GetParam();
    constexpr std::uint32_t UNCOVERED = 0xFF00FF;
    // Paints the stage in a colour the game should not show, so that any pixel left uncovered
    // keeps it. The screenshot's pixels carry an opaque alpha byte, hence the search for
    // 0xFFFF00FF.
    const auto expectCovered = [&](const char* name) {
        stage().setColor(UNCOVERED);
        shoot(fmt::format("{}-{}x{}", name, stage().stageWidth(), stage().stageHeight()));
        const Bitmap picture = screenshot();
        EXPECT_EQ(std::ranges::count(picture.pixels(), 0xFF000000 | UNCOVERED), 0) << name;
    };
    openScreen(width, height);
    launch();
    stepFrames(8);
    expectCovered("loading");
    quit();

    startFarming();
    EXPECT_EQ(Constants::getInstance().TextureType, tier);
    // Compared exactly, so the game has to arrive at the very value written in the list, two
    // decimals at most.
    EXPECT_EQ(Constants::getInstance().GameScale, scale);
    expectCovered("town");

    // The view stands on whole map units, which are at most one pixel at these sizes.
    const SpritesMgr& view = engine().map().LvlD()->getSpMgr();
    const auto expectFollows = [&](Point from, Point to, int moves) {
        // The view's origin in screen coordinates, taken before and after the drag; the difference
        // is how far the town moved.
        const Point before = view.localToGlobal({});
        drag(from, to, moves);
        const Point moved = view.localToGlobal({}) - before;
        EXPECT_NEAR(moved.x, to.x - from.x, 1) << moves << " moves";
        EXPECT_NEAR(moved.y, to.y - from.y, 1) << moves << " moves";
    };
    // Begins one pixel from the left edge. The first two drags take large steps, 25 pixels
    // sideways for each move; the last two take one pixel a move, where rounding at each step
    // would add up to more than the tolerance of 1.
    expectFollows({1, height / 2.0}, {101, height / 2.0}, 4);
    expectFollows({101, height / 2.0}, {1, height / 2.0 - 60}, 4);
    expectFollows({1, height / 2.0}, {41, height / 2.0}, 40);
    expectFollows({41, height / 2.0}, {41, height / 2.0 + 30}, 30);
}

// The last argument names each run after its size, such as "480x320", so a failure tells which
// screen it was. The list includes one upright screen, 1080x1920.
INSTANTIATE_TEST_SUITE_P(Devices, ScreenSizeTest,
                         testing::Values(Format{480, 320, "LD", 0.92}, Format{1024, 768, "MD", 1},
                                         Format{1136, 640, "MD", 0.94}, Format{1080, 1920, "MD", 1.06},
                                         Format{2048, 1536, "MD", 2}, Format{2340, 1080, "MD", 1.58}),
                         [](const auto& each) { return fmt::format("{}x{}", each.param.width, each.param.height); });

}  // namespace
}  // namespace vostrane
