/*
 * Exercises the loading code through package files, a replaced web transport and stored contents,
 * and checks what ends up registered and which events were sent. A test queues files on a loader,
 * starts it, and lets the world settle, step frames or advance the clock; completion is then read
 * from the recorded event texts. Contents live in a registry reached through static functions of
 * VlemLoader, so what one loader fetched is visible to the next. The later tests cover address
 * resolution, loading carts that run one after another, and the index that loads whole folders.
 */
#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/loader/FileNames.h"
#include "ostrel/loader/LoadingMgr.h"
#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Environment.h"
#include "platform/core/Zip.h"
#include "support/FakeWeb.h"
#include "support/Faults.h"
#include "support/WorldTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The listeners are attached in the constructor body, after the members have been initialised, so
// a test's own listeners come later. PICTURE is a 3 by 2 bitmap, which is where the width of 3 and
// height of 2 in the tests come from.
class LoaderTest : public support::WorldTest {
protected:
    LoaderTest() {
        for (const auto type : {VlemLoaderEvent::CURRENT_COMPLETE, VlemLoaderEvent::COMPLETE, VlemLoaderEvent::END,
                                VlemLoaderEvent::ERROR}) {
            // A recorded entry is the type, a space and the description. An event without a
            // description therefore leaves a trailing space, as in "end ".
            loader->addEventListener(type, this, [this](VlemLoaderEvent& event) {
                events.push_back(event.type() + " " + event.description);
            });
        }
        // The text starts with a UTF-8 byte order mark, and the first test expects plain "A" back,
        // so the mark must be dropped on reading. The literal is split because A is a hexadecimal
        // digit and would otherwise be taken into the last escape.
        writePackageFile("a.txt",
                         "\xEF\xBB\xBF"
                         "A");
        writePackageFile("b.png", PICTURE);
    }

    void run() {
        loader->load();
        settle();
    }

    const std::string PICTURE = Bitmap(3, 2).encodePng();
    std::shared_ptr<VlemLoader> loader = create<VlemLoader>();
    std::vector<std::string> events;
};

TEST_F(LoaderTest, LoadsInOrderAndSkipsWhatIsPresent) {
    loader->addTxtFile("a.txt?1");
    loader->addDisplayFile("b.png", {}, {}, nullptr, "b");
    // Nothing has settled yet, so the load is still running when the next line tries to add a
    // file. That call answers false and reports an error event, but the two queued files still
    // complete.
    loader->load();
    EXPECT_FALSE(loader->addTxtFile("late"));
    settle();
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre("error ajout impossible, chargement en cours", "currentComplete a.txt?1",
                            "currentComplete b.png", "complete a.txt?1,b.png", "end "));
    EXPECT_EQ(VlemLoader::getText("a.txt?1"), "A");
    EXPECT_EQ(VlemLoader::getBitmap("b")->width(), 3);
    EXPECT_EQ(VlemLoader::getUrl("b"), "b.png");
    EXPECT_ERROR(VlemLoader::getXml("b"), "b: this file is not a text");

    // The text is already registered, so its events arrive inside load() itself, with no settle()
    // in between. The earlier exchange emptied the list, which keeps the first load's events out
    // of this comparison.
    loader->addTxtFile("a.txt?1");
    loader->load();
    EXPECT_THAT(events, ElementsAre("currentComplete a.txt?1", "complete a.txt?1", "end "));
}

TEST_F(LoaderTest, StopsAtAFailingFileOrRetriesIt) {
    writeFile(folder.path() / "secret.txt", "outside the package");
    // Three ways to fail: a file that does not exist, a text asked for as a picture, and a path
    // that leaves the package. The secret file is really written, so the last case is refused for
    // its place and not for being absent.
    for (const char* bad : {"absent.png", "a.txt", "../secret.txt"}) {
        const auto stopped = create<VlemLoader>();
        stopped->addDisplayFile(bad);
        stopped->addDisplayFile("b.png");
        stopped->load();
        settle();
        EXPECT_TRUE(wasLogged(fmt::format("onLoadError::{}", bad)));
        // A loader stopped by a failure accepts no further files. The total of 0 checked after the
        // loop shows that b.png, queued behind the failing file, was not registered either.
        EXPECT_FALSE(stopped->addTxtFile("a.txt"));
    }
    EXPECT_TRUE(wasLogged("../secret.txt lies outside the application package"));
    EXPECT_EQ(VlemLoader::getInfos().total, 0);

    // The switch is shared and is set after the fixture created its loader, so it is read later
    // than construction. With it off, the missing x is tried three times and then passed over: the
    // final list reads x,x,x,a.txt, and the load still ends.
    VlemLoader::common().crashOnIOError = false;
    loader->addTxtFile("x");
    loader->addTxtFile("a.txt");
    run();
    EXPECT_THAT(events, ElementsAre("currentComplete a.txt", "complete x,x,x,a.txt", "end "));
}

// The read of a file and the answer of a download are tasks and callbacks of the loader; one that throws before it
// could end the file fails the file, and what waits for the end of the load still hears of it.
TEST_F(LoaderTest, AFileWhoseTransferThrowsFailsInsteadOfHoldingTheLoad) {
    allowUncaughtErrors();
    int ends = 0;
    for (const bool retries : {false, true}) {
        SCOPED_TRACE(retries);
        VlemLoader::common().crashOnIOError = !retries;
        const auto stalled = create<VlemLoader>();
        // The callback is registered before load(), and it has to run once under each failure
        // policy, which gives the 2 checked at the end.
        stalled->whenEnded({this, [&] { ++ends; }});
        stalled->addTxtFile("a.txt");
        {
            // The scope makes the injected failure cover both the start and the settling, and ends
            // it before the checks run.
            const support::FailingWork failing("task");
            stalled->load();
            settle();
        }
        EXPECT_TRUE(stalled->hasEnded());
        EXPECT_TRUE(wasLogged("task failed"));
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(LoaderTest, FetchesWebAddressesAndReportsProgressMeanwhile) {
    const auto web = support::FakeWeb::install();
    web->serve("http://images/b.png", PICTURE);
    // Held answers keep the picture in flight while frames are stepped. The text from the package
    // is finished by then, so progress reads 1 of 2 files, or 0.5, and after the release no
    // further reading is recorded.
    web->hold();
    loader->addTxtFile("a.txt");
    loader->addDisplayFile("http://images/b.png");
    std::vector<double> progress;
    loader->addEventListener(VlemLoaderEvent::PROGRESS, this,
                             [&](VlemLoaderEvent& event) { progress.push_back(event.filesLoaded / event.nbFiles); });
    run();
    stepFrames();
    web->release();
    stepFrames();
    EXPECT_THAT(progress, ElementsAre(0.5));
    EXPECT_EQ(VlemLoader::getBitmap("http://images/b.png")->height(), 2);
}

TEST_F(LoaderTest, APictureFromAHostThatNeverAnswersFailsInTime) {
    const auto web = support::FakeWeb::install();
    web->stall("http://images/");
    loader->addDisplayFile("http://images/b.png");
    run();
    // Checks both sides of the limit: one unit before it nothing has been reported, and the last
    // unit brings the error.
    advance(VlemLoader::WEB_PICTURE_TIMEOUT - 1);
    EXPECT_THAT(events, testing::IsEmpty());
    advance(1);
    EXPECT_THAT(events, ElementsAre("error http://images/b.png"));
    EXPECT_TRUE(wasLogged("no answer within"));
}

TEST_F(LoaderTest, ProgressCountsTheBytesInFlight) {
    // Starts requests without ever calling their callback, so the download stays in flight, and
    // reports 100 of 400 bytes whenever it is asked.
    struct StuckAtAQuarter : HttpTransport {
        void start(HttpRequestId /*id*/, const HttpRequest& /*request*/, HttpCallback /*done*/) override {}
        void cancel(HttpRequestId /*id*/) override {}
        HttpProgress progress(HttpRequestId /*id*/) const override { return {100, 400}; }
    };
    HttpClient::getInstance().setTransport(std::make_shared<StuckAtAQuarter>());
    writePackageFile("three.txt", "123");
    loader->addTxtFile("three.txt");
    loader->addDisplayFile("http://images/b.png");
    std::vector<double> counts;
    loader->addEventListener(VlemLoaderEvent::PROGRESS, this, [&](VlemLoaderEvent& event) {
        // The values are overwritten on each event, so the last report is the one compared. The
        // finished text has 3 bytes, hence 3 + 100 = 103 bytes in total, and the file count is 1 +
        // 100/400 = 1.25.
        counts = {event.currentLoaded, event.currentTotal, event.totalLoaded, event.filesLoaded};
    });
    run();
    stepFrames();
    EXPECT_THAT(counts, ElementsAre(100, 400, 103, 1.25));
}

TEST_F(LoaderTest, MayBeDroppedByItsOwnListener) {
    loader->addTxtFile("a.txt");
    loader->addDisplayFile("b.png");
    // Clears the fixture's pointer while the loader is still sending the event. The loader must
    // survive until its dispatch returns, and the file queued behind must not be registered
    // afterwards.
    loader->addEventListener(VlemLoaderEvent::CURRENT_COMPLETE, this, [this] { loader = nullptr; });
    run();
    EXPECT_FALSE(VlemLoader::getContent("b.png"));
}

TEST_F(LoaderTest, RegistersZipMembersAndLibraryDefinitions) {
    writePackageFile("pack.zip", writeZip({{"ZIP_one", "1"}, {"two.xml", "<two/>"}}));
    const std::string library =
        R"(<library><symbol class="art.Star"/><root><instance of="art.Star"/></root></library>)";
    writePackageFile("art.symbols", library);
    const ApplicationDomain art = ApplicationDomainMgr::getInstance().createDomain("art");
    // Members are registered under their own names. One that the archive lacks leaves a null
    // content and does not stop the files queued after it.
    loader->addZipFile("pack.zip", {"ZIP_one", "two.xml", "ZIP_absent"});
    // Definitions go to the domain given here, so art.Star is found in art. The embedded module
    // names no domain, and its Moon lands in the application domain.
    loader->addDisplayFile("art.symbols", {}, {}, art);
    loader->addEmbedModule("builtIn", R"(<library><symbol class="Moon"/></library>)");
    run();
    EXPECT_EQ(VlemLoader::getText("ZIP_one"), "1");
    EXPECT_EQ(VlemLoader::getText("two.xml"), "<two/>");
    EXPECT_TRUE(VlemLoader::getContent("ZIP_absent").isNull());
    EXPECT_EQ(VlemLoader::getValidDomain("art.Star"), art);
    EXPECT_EQ(VlemLoader::getValidDomain("Sun"), nullptr);
    EXPECT_TRUE(native::Domain::application()->hasDefinition("Moon"));
    EXPECT_EQ((*VlemLoader::getContent("art.symbols").as<std::shared_ptr<native::Sprite>>())->numChildren(), 0);
}

TEST_F(LoaderTest, SetContentOverwritesOnlyWhenAsked) {
    VlemLoader::setContent("id", "one");
    VlemLoader::setContent("id", "two");
    EXPECT_EQ(VlemLoader::getText("id"), "one");
    // The third argument permits replacing; without it the second call above left "one" in place.
    // The malformed text is stored as it is, and the error appears when getXml parses it.
    VlemLoader::setContent("id", "<broken", true);
    EXPECT_ERROR(VlemLoader::getXml("id"), "id:1: not well-formed");
    VlemLoader::removeContent("id");
    EXPECT_ERROR(VlemLoader::getText("id"), "id: this file is missing");
}

TEST_F(LoaderTest, ATakenFileIsLoadedAgainWhenAskedFor) {
    writePackageFile("t.xml", "<one/>");
    loader->addTxtFile("t.xml");
    run();
    // Taking hands the document over and removes it from the registry. That is why the second load
    // reads the changed file instead of skipping a name that is already present.
    EXPECT_EQ(VlemLoader::takeXml("t.xml").name(), "one");
    EXPECT_TRUE(VlemLoader::getContent("t.xml").isNull());
    EXPECT_ERROR(VlemLoader::takeXml("t.xml"), "t.xml: this file is missing");

    writePackageFile("t.xml", "<two/>");
    loader->addTxtFile("t.xml");
    run();
    EXPECT_EQ(VlemLoader::getXml("t.xml").name(), "two");
}

TEST_F(LoaderTest, ResolvesIdsAddressesAndVersions) {
    Config::set("langPath", "lang/");
    EXPECT_EQ(VlemLoader::getIdUrl("fr/a.xml", "langPath"), "lang/fr/a.xml");
    // A full web address still receives the folder prefix here, whereas parseUrl below returns one
    // unchanged.
    EXPECT_EQ(VlemLoader::getIdUrl("http://h/a.xml", "lang"), "lang/http://h/a.xml");
    Config::set("xmlPath", "c");
    // In the first row xmlPath puts c after the base, so a/b/c/../d.xml becomes a/b/d.xml and the
    // query is kept. In the second, parent steps beyond the top are dropped. The picture's path
    // comes back with its parent steps unreduced.
    for (const auto& [base, name, address] : {std::tuple("a/b", "../d.xml?1", "a/b/d.xml?1"),
                                              {"a/", "../../../d.xml", "d.xml"},
                                              {"../a", "../d.png", "../a/../d.png"},
                                              {"a", "http://h/d.xml", "http://h/d.xml"}}) {
        Config::set("mainPath", base);
        EXPECT_EQ(VlemLoader::parseUrl(name, true), address);
    }
    Config::set("revision", "r");
    Config::set("V_SOUNDS", "4");
    // The suffix is the key, its value and the revision: V_SOUNDS, 4 and r. A key without a value
    // gives 0.0.0 in place of the first two, CACHE adds nothing, and NO-CACHE appends the clock's
    // epoch.
    EXPECT_EQ(FileNames::withVersion("a", "V_SOUNDS"), "a?V_SOUNDS4_r");
    EXPECT_EQ(FileNames::withVersion("a", "V_FONTS"), "a?0.0.0_r");
    EXPECT_EQ(FileNames::withVersion("a", "CACHE"), "a");
    EXPECT_EQ(FileNames::withVersion("a", "NO-CACHE"), fmt::format("a?{}", clock->epoch()));
}

TEST_F(LoaderTest, CartsAreFilledOneAtATimeThroughTheirStages) {
    Callback<> fontsLoaded;
    // Keeps the completion callback instead of calling it, which holds the first cart in its font
    // stage until the test releases it. The second cart sends nothing in the meantime.
    LoadingStages::getInstance().fonts = [&](const auto&, const Callback<>& done) { fontsLoaded = done; };
    Config::set("logo", "b.png");
    using Files = LoadingCart::Files;
    const auto first =
        create<LoadingCart>(Files{LoadingFile("logo")}, Files{LoadingFile("a.txt")}, LoadingCart::Names{},
                            LoadingCart::Names{}, LoadingCart::Names{"title", "body"});
    const auto second = create<LoadingCart>(Files{LoadingFile("absent.png")});
    for (const auto& cart : {first, second}) {
        cart->addEventListener(LoadingCartEvent::PROGRESS, this,
                               [this](LoadingCartEvent& event) { events.push_back(fmt::to_string(event.progress)); });
        cart->addEventListener(LoadingCartEvent::READY, this, [this] { events.emplace_back("ready"); });
        LoadingMgr::getInstance().addLoadingCart(cart);
    }
    settle();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("0.5", "0.5", "0.5"));
    fontsLoaded();
    settle();
    // The second cart starts after the first is ready. Its missing file does not block it:
    // progress stays at 0, it still becomes ready, and the content under that address is null.
    EXPECT_THAT(events, ElementsAre("1", "ready", "0", "0", "0", "ready"));
    EXPECT_TRUE(first->filesContent.at("b.png").bitmap());
    EXPECT_TRUE(second->filesContent.at("absent.png").isNull());
    EXPECT_FALSE(LoadingMgr::getInstance().isLoading());
}

TEST_F(LoaderTest, TheResourceIndexLoadsFoldersByKindUnderBareNames) {
    EXPECT_EQ(ResourceMgr::getInstance(), nullptr);
    writePackageFile("globalFiles/config.xml", "<system/>");
    writePackageFile("globalFiles/art.symbols", "never read");
    writePackageFile("textures/HD/Decor/Decor_1.png", PICTURE);
    writePackageFile("textures/HD/packed.atf", "raw");
    const auto resources = create<ResourceMgr>();
    resources->addEventListener(ResourceMgrEvent::COMPLETE, this, [this] { events.emplace_back("done"); });
    resources->init();
    settle();
    // The three are config.xml, Decor_1.png and packed.atf, registered without their folders. The
    // symbols file is left out, which is why its text need not be a library.
    EXPECT_EQ(VlemLoader::getInfos().total, 3);
    EXPECT_EQ(VlemLoader::getXml("config.xml").name(), "system");
    EXPECT_EQ(*VlemLoader::getContent("packed.atf").bytes(), "raw");

    // The address is read while the name is still registered, then used to load the same picture
    // under another id.
    const std::string address = VlemLoader::getUrl("Decor_1.png");
    VlemLoader::removeContent("Decor_1.png");
    resources->loadDisplayFiles({address}, {"again"});
    settle();
    // Kept as the file's bytes, which the texture decodes as it goes to the GPU.
    EXPECT_EQ(*VlemLoader::getContent("again").bytes(), PICTURE);
    // This folder was not created by the test, yet the request completes at once, without
    // settling, and gives the third "done".
    resources->loadDirectories({"levels/"});
    EXPECT_THAT(events, ElementsAre("done", "done", "done"));

    std::filesystem::create_directory(Environment::getInstance().applicationFolder / "globalFiles/void");
    EXPECT_ERROR(resources->init(), "DIRECTORY: void :: DIRECTORY HAS 0 FILES INSIDE!");
}

}  // namespace
}  // namespace ostrel
