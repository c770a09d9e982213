// An answer of "Init" is either refused with an Error, or gives a game that plays on without one.
// An input's first line names a piece of a real answer, and the rest takes that piece's place.
#include "fuzz/ScriptedServer.h"
#include "fuzz/Target.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "support/FakeWeb.h"
#include "support/Paths.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/meta/ServerFiles.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/player/ShopItem.h"

namespace fuzz {
namespace {

using namespace vostrane;

// Stands for the text at profile.profile in the answer, and QUIZ for the one at quiz.current.
// answerWith compares both before it looks for a file of that name.
constexpr const char* DOCUMENT = "document";
constexpr const char* QUIZ = "quiz";
/// The answer's own members, in JSON.
constexpr const char* MEMBERS = "members";

}  // namespace

// Also played by the data target on its own copy of the server's files. It breaks off after a
// mission has been started and fields worked, with one gift registered in each direction between
// 1001 and 1006.
const std::string& playersPast() {
    static const std::string script = ScriptedServer::FIRST_HARVEST + R"(+200
1001 StartMission {"id":"mission_2","start":$now}
1001 FieldAskNextStep {"i":1,"j":1,"step":0,"reset":false,"time":$now,"choice_items":{}}
1001 FieldAskNextStep {"i":5,"j":1,"step":1,"reset":false,"time":$now,"choice_items":{"engrais":"engrais_0"}}
1001 RegisterGifts [{"idRequest":"r1","from":"1001","to":"1006","type":"semence_0"}]
1006 RegisterGifts [{"idRequest":"r2","from":"1006","to":"1001","type":"betterave"}]
+5)";
    return script;
}

/// That of a player in mid-mission, with gifts and a past.
const Value& realAnswer() {
    // The server lives only while the answer is made; later calls get the same answer without
    // playing the past again.
    static const Value answer = [] {
        ScriptedServer server;
        require(server.play(playersPast()), "the player's past was refused");
        return server.call("1001", "Init");
    }();
    return answer;
}

namespace {

// Returns the record with one member replaced, so nested calls rebuild a path from the inside out:
// the inner one changes profile.profile, the outer one puts that profile back into the answer.
Value with(Value record, std::string_view key, Value member) {
    record.set(key, std::move(member));
    return record;
}

// Puts the text in the place that the piece names. With "quiz" it becomes quiz.current, with the
// name of a language file that entry's "file", and with "success.xml" the member of that name in
// "conf".
Value answerWith(const std::string& piece, const std::string& text) {
    const Value& real = realAnswer();
    if (piece == DOCUMENT) return with(real, "profile", with(real["profile"], "profile", text));
    if (piece == QUIZ) return with(real, "quiz", with(real["quiz"], "current", text));
    if (real["lang"].has(piece)) {
        return with(real, "lang", with(real["lang"], piece, with(real["lang"][piece], "file", text)));
    }
    // Any name left over goes to "conf", so an unknown one is added there as a further file and
    // not refused here.
    if (piece != MEMBERS) return with(real, "conf", with(real["conf"], piece, text));

    Value answer = real;
    const Value members = parseJson(text);
    // Members are replaced whole, not merged: {"lang": {}} leaves no language files at all, while
    // members that the text does not mention keep their real values.
    for (const auto& [key, member] : members.asMap()) answer.set(key, member);
    return answer;
}

std::vector<std::string> seeds() {
    Value members = realAnswer();
    std::vector<std::string> inputs;
    const auto add = [&](const std::string& piece, const std::string& text) { inputs.push_back(piece + "\n" + text); };
    add(DOCUMENT, Xml::parse(members["profile"]["profile"].asText(), DOCUMENT).toString());
    add(QUIZ, members["quiz"]["current"].asText());
    for (const auto& [name, text] : members["conf"].asMap()) add(name, text.asText());
    for (const auto& [name, file] : members["lang"].asMap()) add(name, file["file"].asText());
    // The texts that the data files name come with every list of language files.
    Value lang = members["lang"];
    lang.set("lang/fr/a_fr.xml",
             Value::map({{"id", "a"},
                         {"file", R"(<xliff><file><header/><body><trans-unit resname="A"><source>a</source>)"
                                  R"(</trans-unit></body></file></xliff>)"}}));
    // Holds the real language files as well as the added one, because answerWith puts this list in
    // place of the whole old one.
    add(MEMBERS, toJson(Value::map({{"lang", lang}})));
    // These have seeds of their own above. Leaving them out does not remove them from the answer,
    // since answerWith starts from the real one.
    for (const char* key : {"profile", "conf", "lang"}) members.erase(key);
    members.set("quiz", with(members["quiz"], "current", ""));
    add(MEMBERS, toJson(members));
    return inputs;
}

}  // namespace

// Sets up the singletons that a login relies on, so it has to run before logIn and inside the
// scope in which the game is played. The fake web is returned for the caller to steer.
std::shared_ptr<support::FakeWeb> prepareClient(const std::shared_ptr<ManualClock>& clock,
                                                std::shared_ptr<MetaHost> metaHost) {
    static const std::string tags = readFile(support::sourceFolder() / "content/package/globalFiles/interpret.xml");
    // A fixed seed, so that the same input plays out the same way each time.
    Random::getInstance().seed(1);
    EventLoop::getInstance().setClock(clock);
    auto web = support::FakeWeb::install();
    Config::set("language", "fr");
    Config::set("languages", "fr");
    Config::set("langPath", "lang/");
    VlemLoader::setContent("interpret.xml", tags);
    installMetaGame(std::move(metaHost));
    return web;
}

// The order matters: the files must be registered before the catalogues and success.xml can be
// read from them, and the profile is built once the catalogues are there. An Error from any step
// goes to the caller.
void logIn(const Value& answer, const PackageNames& package) {
    // The check comes first, so an answer that it refuses registers no files.
    ServerFiles::check(answer, package).registerFiles();
    readServerCatalogues();
    MyProfile::getInstance().initialize(answer);
    VostraneAchievements::getInstance().initialize(VlemLoader::getXml("success.xml"));
}

namespace {

/// Every name that a file gives is taken to be in the package; the data target looks at the names.
const PackageNames ANY_NAME{.isTutorialPopUp = [](std::string_view) { return true; },
                            .isMapPicture = [](std::string_view) { return true; },
                            .isInterfacePicture = [](std::string_view) { return true; }};

/// Asks for what the screens show.
void lookAround(GameMgr& game) {
    // The results here and below are dropped; what counts is that no call throws.
    game.prossOnLevel();
    game.getXpToNextLevel();
    game.getMissionMgr().getCurrentTotalProgression();
    game.getTutoMgr().askNewTuto();
    for (const Product product : PRODUCTS) game.getTotalTxtExtended(product);
    for (const auto& field : game.getField().getAllFieldDatas()) field->assetId();
    for (const auto& mission : game.getMissionMgr().getAvailableMissions()) {
        mission->descript();
        mission->getDurationMaxText();
    }
    for (const AchievementDatas& achievement : game.profile().achievements().getListAchievementDatas()) {
        achievement.popup();
        const VostraneStreamMgr& posts = VostraneStreamMgr::getInstance();
        if (posts.hasStreamForCode(achievement.id())) posts.createStreamFB(achievement.id());
    }
}

// Collects the tools, the tractors and the next upgrade of each factory, then tries to buy each
// offer once. Every check sees what the purchases before it have left.
void goShopping(MyProfile& player) {
    const ItemsMgr& items = player.catalogues()->items;
    std::vector<ItemDesc> offers = items.getItemDescsTools();
    for (const ItemDesc& tractor : items.getItemDescsTractor()) offers.push_back(tractor);
    for (const Product product : PRODUCTS) {
        const auto next = player.gameMgr().getGame().getFactories().getFactory(product).getNextUpgradeDescr();
        // A factory may have no further upgrade to offer.
        if (next) offers.push_back(*next);
    }
    for (const ItemDesc& item : offers) {
        item.descript();
        ShopItem(item).isLock();
        // checkPurchase gives a reason against the purchase, so only an empty result lets it go
        // through.
        if (!player.checkPurchase(item)) player.applyPurchase(item, player.getDayTimeSec());
    }
}

/// Gives each sub-field of the first row whichever order the rules allow.
void work(FieldMgr& farm, ServerTime now) {
    const FieldChoiceDatas choices[] = {
        {}, {.semence = "semence_0"}, {.engrais = "engrais_0"}, {.factoryTarget = "factory_E85"}};
    for (int j = 0; j < FieldMgr::NB_WIDHT_FIELD; ++j) {
        for (const FieldChoiceDatas& choice : choices) {
            // Made anew for each choice, because an order accepted just before may have changed
            // the field's state.
            const FieldOrder order{0, j, choice, farm.getFieldDatas(0, j)->deprecated()};
            if (!farm.checkOrder(order, now)) farm.acceptOrder(order, now);
        }
    }
}

void playOn(MyProfile& player, ManualClock& clock) {
    GameMgr& game = player.gameMgr();
    game.readyToDisplay();
    lookAround(game);
    QuizzMgr::getInstance().launchQuizz();
    // These are steps, not times: the clock stands at 0, 20, 100, 200 and so on up to 700 seconds,
    // and the last step takes it to 90,700, more than a day on.
    for (const int seconds : {0, 20, 80, 100, 100, 100, 100, 100, 100, 90'000}) {
        clock.advance(Milliseconds{seconds} * 1000);
        player.interpolate();
        player.mustUpdateProfile();
        QuizzMgr::getInstance().validateQuestion(0);
        if (game.getMissionMgr().hasActiveMission()) work(game.getField(), player.getDayTimeSec());
        // The step of 80 occurs once, so the shopping is done once, 100 seconds into the game and
        // after that step's work.
        if (seconds == 80) goShopping(player);
    }
    lookAround(game);
}

// Without a line end the whole input serves as both name and text: lineEnd is npos, and npos + 1
// wraps round to 0. So "quiz" alone sets quiz.current to "quiz".
bool run(const std::string& input) {
    const std::size_t lineEnd = input.find('\n');
    Value answer;
    try {
        answer = answerWith(input.substr(0, lineEnd), input.substr(lineEnd + 1));
    } catch (const Error&) {
        return false;
    }
    return startWith(answer, ANY_NAME, [](const Error&) {});
}

}  // namespace

// Only the login is inside the try block: an Error there is a refusal and gives false, while one
// from playOn escapes to the caller, since an answer once accepted has to be playable.
bool startWith(const Value& answer, const PackageNames& package, const std::function<void(const Error&)>& onRefusal) {
    // Makes the real answer, if there is none yet, before this game's singleton scope opens, so
    // that its server does not run inside it.
    realAnswer();
    const SingletonScope world;
    const auto clock = std::make_shared<ManualClock>();
    prepareClient(clock, std::make_shared<MetaHost>())->hold();
    try {
        logIn(answer, package);
    } catch (const Error& error) {
        onRefusal(error);
        return false;
    }
    playOn(MyProfile::getInstance(), *clock);
    return true;
}

Target initTarget() {
    return {"init", seeds, run};
}

}  // namespace fuzz
