/*
 * Checks how tags such as #name# in texts are replaced, and how posts are built from such texts. A
 * table, interpret.xml, maps each tag to a command, and the interpreter runs the command and puts
 * its result in the tag's place. Commands may fetch localised texts, which are expanded in turn,
 * so expansions can nest. The fixture puts the table, a small French language file and the
 * configuration in place before a test creates an interpreter or a catalogue.
 */
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "ostrel/viral/FacebookStreamMgr.h"
#include "ostrel/viral/SocialTest.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

struct Interpreter final : FacebookLocalisationInterpreter {
    Interpreter() {
        addOperation("list", [](const Arguments& items) { return "[" + join(items, "|") + "]"; });
        // The text LOOP contains the tag #loop# itself, so this command leads back to the tag
        // being expanded.
        addOperation("loop", [] { return ExtendedLocale::text("LOOP"); });
    }
    std::string getPathDefTagXml() const override { return "interpret.xml"; }
    FacebookMgr* getFacebookMgr() const override { return findSingleton<FacebookMgr>(); }
    std::string getGameName() override { return ExtendedLocale::text("GAME"); }
    std::string getAppUrl(const Context&) override { return "http://app/"; }
};

struct Catalogue final : FacebookStreamMgr {
    InterpreterPtr createLocalisationInterpreter() override { return create<Interpreter>(); }
};

struct TextTagsTest : SocialTest {
    TextTagsTest() {
        // Each element is a tag and its content the command to run. "broken" names a command that
        // nobody registers, which is an error only when the tag is used.
        VlemLoader::setContent("interpret.xml", R"(<tags><name>getPlayerName</name><game>getGameName</game>
            <fbname>getFacebookUserName</fbname><appurl>getAppUrl</appurl><tag>list</tag><loop>loop</loop>
            <broken>nothing</broken></tags>)");
        std::string units;
        for (const auto& [id, text] : {std::pair{"GAME", "Vostrane"},
                                       {"LOOP", "a#loop#b"},
                                       {"GIFT", "#game# : #fbname#"},
                                       {"TITLE", "L'as \"#name#\""},
                                       {"TEXT", "C'est fait"}}) {
            // The file's names carry the prefix IDS_, while the code asks without it: GAME is
            // stored as IDS_GAME.
            units += fmt::format("<trans-unit resname='IDS_{}'><source>{}</source></trans-unit>", id, text);
        }
        writePackageFile("lang/fr/test_fr.xml", "<xliff><file><header/><body>" + units + "</body></file></xliff>");
        // These settings have to precede initialize: path, language and the name "test" together
        // lead to lang/fr/test_fr.xml, written above.
        Config::set("langPath", "lang/");
        Config::set("language", "fr");
        Config::set("languages", "fr");
        Config::set("version", "1.2");
        ExtendedLocale::getInstance().initialize({"test"});
        stepFrames(3);
    }
};

TEST_F(TextTagsTest, TheScanExpandsKnownTagsAndLeavesTheRest) {
    const auto interpreter = create<Interpreter>();
    // Before a login there is no player, and the name expands to nothing instead of failing.
    EXPECT_EQ(interpreter->doInterpretText("Hello #name#!"), "Hello !");
    EXPECT_EQ(interpreter->doInterpretText("#name##game#"), "Vostrane");
    logIn();
    // Arguments follow the first colon and are split at commas, and what comes after a second
    // colon is dropped: #tag:a,b:x# gives [a|b]. A lone # and unknown tags stay as they are. For
    // #loop#, the inner tag is left unexpanded, which ends the recursion.
    const std::pair<const char*, const char*> cases[] = {
        {"#name# and #name#", "Camille and Camille"},
        {"100 # of #name#", "100 # of Camille"},
        {"#tag:a,b:x# #tag:#", "[a|b] []"},
        {"#nosuchtag# ## #", "#nosuchtag# ## #"},
        {"Welcome to #game#!", "Welcome to Vostrane!"},
        {"#loop#", "a#loop#b"},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(interpreter->doInterpretText(text), expanded);
    EXPECT_ERROR(interpreter->doInterpretText("#broken#"), "evalFunct::command not found::nothing");
}

TEST_F(TextTagsTest, ATableOfAnotherShapeIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"<commands><name>getPlayerName</name></commands>", "interpret.xml:1: the element is <commands>, not <tags>"},
        {"<tags><!-- none --></tags>", "interpret.xml:1: <tags> holds no element"},
    };
    for (const auto& [table, message] : cases) {
        // Replaces the table that the fixture has already stored under this name.
        VlemLoader::setContent("interpret.xml", table, true);
        // The table is checked while the interpreter is created, before any text is read.
        EXPECT_ERROR(create<Interpreter>(), message);
    }
}

TEST_F(TextTagsTest, AContextOutlastsANestedExpansionAndEndsWithItsOwn) {
    const auto interpreter = create<Interpreter>();
    const auto hugo = std::make_shared<FacebookGraphUser>(FacebookGraphUser{.first_name = "Hugo"});
    // #game# fetches a localised text, which starts an expansion without a context of its own. The
    // user given here must still be known afterwards, when #fbname# is reached.
    EXPECT_EQ(interpreter->doInterpret("GIFT", hugo), "Vostrane : Hugo");
    // The same text without a context: the user of the call above must not linger.
    EXPECT_EQ(ExtendedLocale::text("GIFT"), "Vostrane : ");
    EXPECT_EQ(interpreter->doInterpret("MISSING"), "");
}

TEST_F(TextTagsTest, PostsAreBuiltFromTheCatalogueAndReachTheFeed) {
    logIn();
    Catalogue catalogue;
    // The code "won" appears twice and the later entry counts, so the post is named after TITLE
    // and not OLD.
    catalogue.initialize(Xml::parse(R"(<stream><attachments>
        <attachment><code>won</code><attachmentName>OLD</attachmentName></attachment>
        <attachment><code>won</code><attachmentName>TITLE</attachmentName><attachmentCaption/>
          <attachmentDescription>TEXT</attachmentDescription><attachmentSrc>#appurl#won.png</attachmentSrc></attachment>
        <attachment><code>film</code><attachmentType>interactive</attachmentType>
          <attachmentSrc>#appurl#film</attachmentSrc></attachment></attachments></stream>)"));
    // An interactive attachment is posted as a link alone, and its address gets no version added.
    EXPECT_EQ(catalogue.createStreamFB("film")->getPublishGraphPost(), Value::map({{"link", "http://app/film"}}));

    manager->openFeedDialog(catalogue.createStreamFB("lost"));
    manager->openFeedDialog(catalogue.createStreamFB("won"));
    settle();
    EXPECT_TRUE(wasLogged("no post \"lost\""));
    // Only "won" arrives, since an unknown code is logged and posts nothing. Its empty caption
    // becomes the game's name, quotes in the name are escaped but not those in the description,
    // and the picture's address ends in the configured version.
    EXPECT_THAT(network->posts(), testing::ElementsAre(Value::map({{"name", "L&#39;as &#34;Camille&#34;"},
                                                                   {"caption", "Vostrane"},
                                                                   {"description", "C'est fait"},
                                                                   {"link", "http://app/"},
                                                                   {"picture", "http://app/won.png?1.2"}})));
}

}  // namespace
}  // namespace ostrel
