// What a popup built ahead shows is what it would show if it were built when it shows, and until the player has it, it
// says nothing.
#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "ostrel/assets/AssetDesc.h"
#include "ostrel/assets/AssetInstance.h"
#include "ostrel/gui/GUILabelContainer.h"
#include "ostrel/gui/PopUp.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/text/OstrelTextField.h"
#include "support/Robot.h"
#include "vostrane/game/StageHost.h"
#include "vostrane/game/VostraneGameEngineEvent.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionListPopUp.h"
#include "vostrane/gui/notices/AlertPopUpStandard.h"
#include "vostrane/gui/notices/PopUpFacebookConnect.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/gui/profile/PopUpMyProfile.h"
#include "vostrane/gui/profile/PopUpProfile.h"
#include "vostrane/gui/quiz/CodeGainPopUp.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/gui/session/GainDailyPopUp.h"
#include "vostrane/gui/session/GainWelcomePopUp.h"
#include "vostrane/gui/session/LevelUpPopUp.h"
#include "vostrane/gui/session/SuccessPopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/gui/session/WelcomePopUp.h"
#include "vostrane/gui/shop/PopUpReals.h"
#include "vostrane/gui/shop/PopUpShop.h"
#include "vostrane/gui/social/GiftFactoryPopUp.h"
#include "vostrane/gui/social/GiftMenuPopUp.h"
#include "vostrane/gui/social/GiftPopUp.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/model/MissionDatasEnd.h"
#include "vostrane/model/MissionsMgr.h"
#include "vostrane/model/QuizzStep.h"
#include "vostrane/model/TutorialMgr.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineAdapter.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

using support::Robot;

/// The player of these games, a friend of "1002", "1003", "1004" and "1006".
const std::string CHLOE = "1005";

/// The popup of that class on the screen, opening or shown.
std::shared_ptr<PopUp> popupOf(Robot& robot, std::string_view popup) {
    return robot.get<PopUp>(popup);
}

/// The content that the popup's opening builds ahead, once built, from the opening's first frame on: a popup that the
/// manager measures has it from the moment it is asked for, when the call that asked for it may still be unanswered.
DisplayObjectPtr builtWhileItOpens(Robot& robot, std::string_view popup) {
    const auto opening = popupOf(robot, popup);
    robot.stepFrames(1);
    robot.waitUntil([&] { return opening->preparedLabel() || opening->suffix() != Module::LABEL_OPEN; },
                    fmt::format("the content of {} built while it opens", popup));
    return opening->preparedLabel();
}

bool isOpening(Robot& robot, std::string_view popup) {
    return popupOf(robot, popup)->suffix() == Module::LABEL_OPEN;
}

DisplayObjectPtr contentOf(Robot& robot, std::string_view popup) {
    return popupOf(robot, popup)->label();
}

/// One kind of popup built ahead, from the start of its preparation to its ready.
struct Ahead {
    std::string name;
    /// Up to the moment the popup is being built ahead.
    std::function<void(Robot&)> start;
    /// Changes what its content reads, meanwhile.
    std::function<void(Robot&)> change;
    /// Until it shows, ready.
    std::function<void(Robot&)> finish;
    std::string popup;
    /// Closes it, and shows the same popup from the same data, built as it shows.
    std::function<void(Robot&)> builtAtReady;
    /// The page views of a return to the game meanwhile: those of the popups that the player has.
    std::vector<std::string> pagesOnReturn;
    /// What was built ahead, once its preparation has begun; by default the content that the opening builds.
    std::function<DisplayObjectPtr(Robot&, std::string_view popup)> builtAhead = builtWhileItOpens;
    /// Whether it is still being built ahead, not yet ready.
    std::function<bool(Robot&, std::string_view popup)> isPreparing = isOpening;
    /// What shows once it is ready, which is what was built ahead.
    std::function<DisplayObjectPtr(Robot&, std::string_view popup)> shown = contentOf;
    /// False where the data that it was built for have gone meanwhile, so that what was built must not show.
    bool isUsed = true;
    /// The calls that the web holds from the start on: they reach the server when a return lets them through.
    std::vector<std::string> heldCalls = {};
};

void PrintTo(const Ahead& kind, std::ostream* out) {
    *out << kind.name;
}

/// What a node shows, one line a visible node: its class, name, place, state and text, indented by depth. A pooled
/// picture goes by its asset, not by the instance that the pool lent.
void describeShown(const DisplayObject& node, int depth, std::vector<std::string>& lines) {
    if (!node.visible()) return;
    const auto* picture = dynamic_cast<const AssetInstance*>(&node);
    std::string line = fmt::format("{:{}}{} \"{}\" {:.1f} {:.1f} {:.2f} {:.2f} {:.2f}", "", depth * 2,
                                   className(typeid(node)), picture ? picture->desc().id() : node.name(), node.x(),
                                   node.y(), node.scaleX(), node.scaleY(), node.alpha());
    if (const auto* states = dynamic_cast<const GUILabelContainer*>(&node)) line += " " + states->suffix();
    if (const auto* text = dynamic_cast<const OstrelTextField*>(&node)) line += " \"" + text->text() + "\"";
    lines.push_back(std::move(line));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const DisplayObjectPtr& child : sprite->children()) describeShown(*child, depth + 1, lines);
    }
}

std::vector<std::string> shownBy(Robot& robot, std::string_view popup) {
    std::vector<std::string> lines;
    describeShown(*robot.waitFor(popup), 0, lines);
    return lines;
}

/// The first line where two descriptions part, with the lines before it, or nothing when they are the same.
std::string firstDifference(const std::vector<std::string>& ahead, const std::vector<std::string>& atReady) {
    constexpr std::size_t CONTEXT = 4;
    const auto [inAhead, inAtReady] = std::ranges::mismatch(ahead, atReady);
    if (inAhead == ahead.end() && inAtReady == atReady.end()) return {};
    const auto line = static_cast<std::size_t>(inAhead - ahead.begin());
    const std::size_t from = line > CONTEXT ? line - CONTEXT : 0;
    const auto lineOf = [](const std::vector<std::string>& lines, std::size_t index) {
        return index < lines.size() ? lines[index] : "(nothing)";
    };
    std::string told;
    for (std::size_t index = from; index < line; ++index) told += "   " + ahead[index] + "\n";
    return told + fmt::format("ahead:    {}\nat ready: {}", lineOf(ahead, line), lineOf(atReady, line));
}

/// Without an opening, so that its content is built when it shows, from the data of that moment.
void showCut(Robot& robot, const PopUpPtr& popup) {
    // The server's answer closes its wait notice as the newest popup.
    robot.waitUntilGone("PopupWaitForServer");
    Robot::engine().popups().getPopupMgr().addPopUp(popup, {.isCut = true, .isTop = true, .center = false});
    robot.waitForPopUp(popup->getAssetId());
}

template <class Popup, class... Datas>
void openCut(Robot& robot, const Datas&... datas) {
    showCut(robot, makePopUp<Popup>(datas...));
}

/// Lets the opening transition start, and its first frame build the content ahead.
void openingStarted(Robot& robot) {
    robot.stepFrames(2);
}

/// The stock is the server's: the next answer that carries it, as the gifts fetched when the last popup closes, puts
/// back what the server holds. So it changes through purchases, which the server hears of, of the first fertiliser and
/// the first seed, which the shop's first tabs show.
void earnAndStock(Robot& /*robot*/) {
    MyProfile& profile = MyProfile::getInstance();
    profile.setCoins(profile.coins() + 1234);
    for (const char* item : {"engrais_0", "semence_0"}) profile.buyItem(*profile.catalogues()->items.getItemDesc(item));
}

/// A mission on offer, whose details open from the list.
std::shared_ptr<MissionDatas> missionOnOffer() {
    const auto offered = MyProfile::getInstance().gameMgr().getMissionMgr().getAvailableMissions();
    if (offered.empty()) throw std::runtime_error("no mission is on offer");
    return offered.back();
}

void openCoins(Robot& robot) {
    robot.tapOn("btnCoins");
    robot.waitForPopUp("PopUpReals");
}

/// A quiz other than the one on offer, which the server would not know: it is only shown.
std::shared_ptr<QuizzStep> otherQuiz() {
    return QuizzStep::parse(R"(<quiz id="autre"><title>Une autre</title><questions>
        <q><text>Laquelle ?</text><answers><a>Celle-ci</a><a>Celle-là</a></answers><gain>70</gain></q>
        </questions></quiz>)");
}

/// The question or result that the quiz has built ahead, or null.
std::shared_ptr<const PopUp> preparedQuizz() {
    return dynamic_cast<const EngineAdapter&>(MetaHost::getInstance()).preparedQuizz();
}

/// The content of the quiz's popup built ahead, once built.
DisplayObjectPtr builtAheadByTheQuiz(Robot& robot, std::string_view /*popup*/) {
    robot.waitUntil([] { return preparedQuizz() && preparedQuizz()->preparedLabel(); }, "the quiz's next popup");
    return preparedQuizz()->preparedLabel();
}

bool isPreparedByTheQuiz(Robot& /*robot*/, std::string_view /*popup*/) {
    return preparedQuizz() != nullptr;
}

/// The states of the result: what is built ahead is the one that shows the verdict.
GUILabelContainer& resultStates(const DisplayObjectPtr& content) {
    return *dynamic_cast<GUIContainer&>(*content).child<GUILabelContainer>("states");
}

DisplayObjectPtr resultBuiltAhead(Robot& robot, std::string_view popup) {
    return resultStates(builtAheadByTheQuiz(robot, popup)).preparedLabel();
}

DisplayObjectPtr resultShown(Robot& robot, std::string_view popup) {
    return resultStates(contentOf(robot, popup)).label();
}

void answer(Robot& robot, std::string_view button) {
    robot.tapOn(button);
    robot.tapOn("btnValidate");
}

/// Until that question shows, and the one before it has played its closing.
void waitForQuestion(Robot& robot, std::string_view index) {
    robot.waitUntil(
        [&] { return robot.textOf("txtIndex") == index && robot.findAll("QuizzQuestionPopUp").size() == 1; }, index);
}

/// Answers the first questions of the quiz on offer, up to the last one.
void answerUpToTheLast(Robot& robot) {
    answer(robot, "btnAnswer0");
    waitForQuestion(robot, "2/3");
    answer(robot, "btnAnswer1");
    waitForQuestion(robot, "3/3");
}

/// Validates the last answer and waits for the server's verdict.
void validateTheLast(Robot& robot) {
    robot.tapOn("btnValidate");
    robot.waitUntil([&] { return robot.get<GUILabelContainer>("QuizzBilanPopUp/states")->suffix() == "_Content"; },
                    "the verdict");
}

void startQuiz(Robot& robot) {
    robot.tapOn("btnQuiz/btn");
    robot.waitForPopUp("QuizzQuestionPopUp");
}

/// Gives up the quiz and starts it again with nothing built ahead.
void restartQuizBuiltAtReady(Robot& robot) {
    robot.tapOn("QuizzQuestionPopUp/btnCancel");
    robot.waitForPopUp("PopUpReals");
    MetaHost::getInstance().dropPreparedQuizz();
    startQuiz(robot);
}

/// Closes the popup on top as the game does, with no answer of the player's.
void closeUnanswered(Robot& robot, const std::string& popup) {
    Robot::engine().popups().closeCurrentPopUp();
    robot.waitUntilGone(popup);
}

void earnAndLearn(Robot& robot) {
    earnAndStock(robot);
    MyProfile::getInstance().gameMgr().addXp(3);
}

/// Enough experience for the levels that unlock the next cards of the shop's tabs and the sugar among the gifts.
void earnStockAndRise(Robot& robot) {
    earnAndStock(robot);
    MyProfile::getInstance().gameMgr().addXp(400);
}

/// A popup with an opening that the game opens by `route`, with nothing else before it, and the same one shown cut.
template <class Popup>
Ahead opening(std::string name, std::function<void()> route, std::function<PopUpPtr()> make,
              std::vector<std::string> pages = {}) {
    const std::string popup = className(typeid(Popup));
    return {.name = std::move(name),
            .start = [route](Robot& /*robot*/) { route(); },
            .change = earnAndLearn,
            .finish = [popup](Robot& robot) { robot.waitForPopUp(popup); },
            .popup = popup,
            .builtAtReady =
                [popup, make](Robot& robot) {
                    closeUnanswered(robot, popup);
                    showCut(robot, make());
                },
            .pagesOnReturn = std::move(pages)};
}

/// Those that the game queues, from the data that `make` gives them.
template <class Popup>
Ahead queued(std::string name, std::function<PopUpPtr()> make, std::vector<std::string> pages = {}) {
    auto route = [make] { Robot::engine().popups().addPopUp(make(), QUEUED, MODAL); };
    return opening<Popup>(std::move(name), std::move(route), std::move(make), std::move(pages));
}

GiftDatas aGift() {
    return {.from = "1003", .type = "betterave", .nb = 10};
}

const AchievementDatas& anAchievement() {
    return MyProfile::getInstance().achievements().getListAchievementDatas().front();
}

StepTutoDatas aTip() {
    return StepTutoDatas(VlemLoader::getXml("tutorial.xml").child("step").child("popup"));
}

/// Fills the channel's queue past its length with calls that the web holds, so that the game says it is busy.
void fillTheQueue(Robot& robot) {
    robot.web->hold();
    for (std::size_t call = 0; call <= RemoteClient::MAX_CALL_STACK_LENGTH; ++call)
        RemoteClient::getInstance().call(RemoteClientMethods::GET_GIFTS);
}

const std::vector<std::string> HELD_CALLS(RemoteClient::MAX_CALL_STACK_LENGTH + 1,
                                          std::string(RemoteClientMethods::GET_GIFTS));

/// The run whose result shows, from its end on: the popup confirms it, and a popup built at ready confirms it again.
std::shared_ptr<MissionDatasEnd>& endedRun() {
    static std::shared_ptr<MissionDatasEnd> run;
    return run;
}

void giveUpTheRun(Robot& /*robot*/) {
    GameMgr& game = MyProfile::getInstance().gameMgr();
    game.giveUpMission();
    endedRun() = game.getValidatingMission();
    if (!endedRun()) throw std::runtime_error("the run was not given up");
}

/// Four friends' sugar, which the game takes in at its start, is more than "mission_3" asks for, so that run is won
/// in its first second, and its result has just begun to open.
void winTheRun(Robot& robot) {
    MyProfile::getInstance().gameMgr().giveUpMission();
    robot.waitForPopUp("MissionDetailsPopUp");
    for (const char* from : {"1002", "1003", "1004", "1006"}) {
        const Value gift = Value::map({{"idRequest", from}, {"from", from}, {"to", CHLOE}, {"type", "sucre"}});
        robot.server.call(from, "RegisterGifts", Value::list({gift}));
    }
    robot.restartGame(0);
    robot.closePopUps();
    GameMgr& game = MyProfile::getInstance().gameMgr();
    for (const std::shared_ptr<MissionDatas>& mission : game.getMissionMgr().getAvailableMissions()) {
        if (mission->getId() == "mission_3") game.startMission(*mission);
    }
    endedRun() = game.getValidatingMission();
    if (!std::dynamic_pointer_cast<MissionDatasWon>(endedRun())) throw std::runtime_error("the run was not won");
    openingStarted(robot);
}

/// Until the server's confirmation has chosen the state that shows the result.
void waitForTheResult(Robot& robot) {
    robot.waitForPopUp("MissionDetailsPopUp");
    const auto result = [&] { return robot.get<GUILabelContainer>("MissionDetailsPopUp/missionStates")->suffix(); };
    robot.waitUntil(
        [&] {
            return result() == MissionDetailsPopUp_states::LABEL_WIN ||
                   result() == MissionDetailsPopUp_states::LABEL_LOSE;
        },
        "the run's result");
    const bool isWon = std::dynamic_pointer_cast<MissionDatasWon>(endedRun()) != nullptr;
    EXPECT_EQ(result(), isWon ? MissionDetailsPopUp_states::LABEL_WIN : MissionDetailsPopUp_states::LABEL_LOSE);
}

/// The server answers a check of the run that has just ended with the result that it settled, and the game pays a
/// run once: the same run shown again by the same route gets the same confirmation, and changes nothing.
void showTheRunAgain(Robot& robot) {
    closeUnanswered(robot, "MissionDetailsPopUp");
    openCut<MissionDetailsPopUp>(robot, std::shared_ptr<MissionDatas>(endedRun()));
    waitForTheResult(robot);
}

/// The shop on the tab of that sector, the first one for "".
Ahead shopOn(std::string name, std::string sector) {
    return {.name = std::move(name),
            .start =
                [sector](Robot& robot) {
                    Robot::engine().routes().openShopScreen(sector);
                    openingStarted(robot);
                },
            .change = earnStockAndRise,
            .finish = [](Robot& robot) { robot.waitForPopUp("PopUpShop"); },
            .popup = "PopUpShop",
            .builtAtReady =
                [sector](Robot& robot) {
                    robot.closePopUp();
                    openCut<PopUpShop>(robot, sector);
                },
            .pagesOnReturn = {"trackPage::Shop"}};
}

const std::vector<Ahead> KINDS = {
    shopOn("ShopWhileItOpens", ""),
    shopOn("SeedsShopWhileItOpens", "semence"),
    {.name = "CoinsWhileTheyOpen",
     .start =
         [](Robot& robot) {
             Robot::engine().routes().openRealsPopUp();
             openingStarted(robot);
         },
     .change =
         [](Robot& robot) {
             earnAndStock(robot);
             QuizzMgr::getInstance().initialize(nullptr, 0);
         },
     .finish = [](Robot& robot) { robot.waitForPopUp("PopUpReals"); },
     .popup = "PopUpReals",
     .builtAtReady =
         [](Robot& robot) {
             robot.closePopUp();
             openCut<PopUpReals>(robot);
         },
     .pagesOnReturn = {"trackPage::MoreMoney"}},
    {.name = "OwnProfileWhileItOpens",
     .start =
         [](Robot& robot) {
             Robot::engine().routes().openProfileScreen();
             openingStarted(robot);
         },
     .change =
         [](Robot& robot) {
             earnAndStock(robot);
             MyProfile::getInstance().gameMgr().addXp(3);
         },
     .finish = [](Robot& robot) { robot.waitForPopUp("PopUpMyProfile"); },
     .popup = "PopUpMyProfile",
     .builtAtReady =
         [](Robot& robot) {
             robot.closePopUp();
             openCut<PopUpMyProfile>(robot);
         },
     .pagesOnReturn = {"trackPage::Profil"}},
    {.name = "FriendsProfileWhileItOpens",
     .start =
         [](Robot& robot) {
             Robot::engine().routes().openProfile("1003");
             openingStarted(robot);
         },
     .change = earnAndStock,
     .finish =
         [](Robot& robot) {
             robot.waitForPopUp("PopUpProfile");
             robot.waitFor("txtMissionsWon");
         },
     .popup = "PopUpProfile",
     .builtAtReady =
         [](Robot& robot) {
             robot.closePopUp();
             openCut<PopUpProfile>(robot, std::string("1003"));
             robot.waitFor("txtMissionsWon");
         },
     .pagesOnReturn = {"trackPage::ProfilFriend"}},
    {.name = "GiftsWhileTheyOpen",
     .start =
         [](Robot& robot) {
             Robot::engine().routes().openGiftPopUp();
             openingStarted(robot);
         },
     .change = earnStockAndRise,
     .finish = [](Robot& robot) { robot.waitForPopUp("GiftMenuPopUp"); },
     .popup = "GiftMenuPopUp",
     .builtAtReady =
         [](Robot& robot) {
             robot.closePopUp();
             openCut<GiftMenuPopUp>(robot);
         },
     .pagesOnReturn = {"trackPage::Gift"}},
    {.name = "OfferedMissionWhileItOpens",
     .start =
         [](Robot& robot) {
             Robot::engine().routes().openMissionDetailsPopUp(missionOnOffer(), /*isTop=*/true, /*isModal=*/false);
             openingStarted(robot);
         },
     .change =
         [](Robot& robot) {
             earnAndStock(robot);
             MyProfile::getInstance().gameMgr().addXp(400);
         },
     .finish = [](Robot& robot) { robot.waitForPopUp("MissionDetailsPopUp"); },
     .popup = "MissionDetailsPopUp",
     .builtAtReady =
         [](Robot& robot) {
             robot.closePopUp();
             openCut<MissionDetailsPopUp>(robot, missionOnOffer());
         },
     .pagesOnReturn = {}},
    {.name = "FirstQuestionWhileTheCoinsShow",
     .start = openCoins,
     .change = earnAndStock,
     .finish = startQuiz,
     .popup = "QuizzQuestionPopUp",
     .builtAtReady = restartQuizBuiltAtReady,
     .pagesOnReturn = {"trackPage::MoreMoney"},
     .builtAhead = builtAheadByTheQuiz,
     .isPreparing = isPreparedByTheQuiz},
    // The quiz on offer changes meanwhile, so what was built for the one before must not show.
    {.name = "FirstQuestionOfAnotherQuiz",
     .start = openCoins,
     .change =
         [](Robot& /*robot*/) {
             QuizzMgr::getInstance().initialize(otherQuiz(), MyProfile::getInstance().getDayTime() + 1000);
         },
     .finish = startQuiz,
     .popup = "QuizzQuestionPopUp",
     .builtAtReady = restartQuizBuiltAtReady,
     .pagesOnReturn = {"trackPage::MoreMoney"},
     .builtAhead = builtAheadByTheQuiz,
     .isPreparing = isPreparedByTheQuiz,
     .isUsed = false},
    {.name = "SecondQuestionWhileTheFirstShows",
     .start =
         [](Robot& robot) {
             openCoins(robot);
             startQuiz(robot);
         },
     .change = [](Robot& robot) { robot.tapOn("btnAnswer1"); },
     .finish =
         [](Robot& robot) {
             robot.tapOn("btnValidate");
             robot.waitFor("txtIndex");
         },
     .popup = "QuizzQuestionPopUp",
     .builtAtReady =
         [](Robot& robot) {
             restartQuizBuiltAtReady(robot);
             robot.tapOn("btnAnswer1");
             MetaHost::getInstance().dropPreparedQuizz();
             robot.tapOn("btnValidate");
             robot.waitFor("txtIndex");
         },
     .pagesOnReturn = {"trackPage::MoreMoney", "trackPage::Quizz_1"},
     .builtAhead = builtAheadByTheQuiz,
     .isPreparing = isPreparedByTheQuiz},
    // The last answer is given, and the server's verdict comes, after the result was built. The server hears a
    // player's answers again and pays them once, so the same answers bring the same verdict to a result built then.
    {.name = "ResultWhileTheLastQuestionShows",
     .start =
         [](Robot& robot) {
             openCoins(robot);
             startQuiz(robot);
             answerUpToTheLast(robot);
         },
     .change = [](Robot& robot) { robot.tapOn("btnAnswer2"); },
     .finish = validateTheLast,
     .popup = "QuizzBilanPopUp",
     .builtAtReady =
         [](Robot& robot) {
             robot.tapOn("QuizzBilanPopUp/btnOk");
             robot.waitUntilGone("QuizzBilanPopUp");
             QuizzMgr::getInstance().launchQuizz();
             robot.waitForPopUp("QuizzQuestionPopUp");
             answerUpToTheLast(robot);
             robot.tapOn("btnAnswer2");
             MetaHost::getInstance().dropPreparedQuizz();
             validateTheLast(robot);
         },
     .pagesOnReturn = {"trackPage::MoreMoney", "trackPage::Quizz_3"},
     .builtAhead = resultBuiltAhead,
     .isPreparing = isPreparedByTheQuiz,
     .shown = resultShown},
    {.name = "LostRunWhileItOpens",
     .start = giveUpTheRun,
     .change = earnAndLearn,
     .finish = waitForTheResult,
     .popup = "MissionDetailsPopUp",
     .builtAtReady = showTheRunAgain},
    {.name = "WonRunWhileItOpens",
     .start = winTheRun,
     .change = earnAndLearn,
     .finish = waitForTheResult,
     .popup = "MissionDetailsPopUp",
     .builtAtReady = showTheRunAgain},
    // It closes when no call is left, so the web holds the calls that fill the queue, and those of its ready.
    {.name = "BusyNetworkWhileItOpens",
     .start =
         [](Robot& robot) {
             fillTheQueue(robot);
             openingStarted(robot);
         },
     .change = fillTheQueue,
     .finish = [](Robot& robot) { robot.waitForPopUp("SaturatedNetworkAlert"); },
     .popup = "SaturatedNetworkAlert",
     .builtAtReady =
         [](Robot& robot) {
             closeUnanswered(robot, "SaturatedNetworkAlert");
             openCut<SaturatedNetworkAlert>(robot);
         },
     .heldCalls = HELD_CALLS},
    queued<GiftPopUp>("GiftWhileItOpens", [] { return makePopUp<GiftPopUp>(aGift()); }),
    queued<GiftFactoryPopUp>("FactoryGiftWhileItOpens", [] { return makePopUp<GiftFactoryPopUp>(aGift()); }),
    opening<MissionListPopUp>(
        "MissionListWhileItOpens",
        [] {
            MyProfile& profile = MyProfile::getInstance();
            profile.host().openMissionList(profile.gameMgr().getMissionMgr().getAvailableMissions());
        },
        [] {
            return makePopUp<MissionListPopUp>(
                MyProfile::getInstance().gameMgr().getMissionMgr().getAvailableMissions());
        }),
    opening<AlertPopUpStandard>(
        "ConfirmationWhileItOpens", [] { Robot::engine().popups().openAlertChoice("Vraiment ?"); },
        [] { return makePopUp<AlertPopUpStandard>(std::string("Vraiment ?")); }),
    queued<PopUpFacebookConnect>("ConnectionWhileItOpens",
                                 [] { return makePopUp<PopUpFacebookConnect>(std::string("Connecte-toi")); },
                                 {"trackPage::Connect"}),
    // A code that the server does not know answers the same each time.
    queued<CodeGainPopUp>("CodeWhileItOpens", [] { return makePopUp<CodeGainPopUp>(std::string("INCONNU")); }),
    // A code pays once, so the popup built at ready is given another that pays as much.
    [] {
        Ahead won = queued<CodeGainPopUp>("WinningCodeWhileItOpens",
                                          [] { return makePopUp<CodeGainPopUp>(std::string("BETTERAVE")); });
        won.builtAtReady = [](Robot& robot) {
            closeUnanswered(robot, "CodeGainPopUp");
            showCut(robot, makePopUp<CodeGainPopUp>(std::string("SUCRE")));
        };
        return won;
    }(),
    queued<WelcomePopUp>("WelcomeWhileItOpens", [] { return create<WelcomePopUp>(); }, {"trackPage::Welcome"}),
    queued<GainWelcomePopUp>("WelcomeGainWhileItOpens", [] { return makePopUp<GainWelcomePopUp>(150); }),
    queued<GainDailyPopUp>("DailyGainWhileItOpens", [] { return create<GainDailyPopUp>(); }),
    opening<LevelUpPopUp>(
        "LevelUpWhileItOpens", [] { Robot::engine().popups().showLevelUp(); }, [] { return create<LevelUpPopUp>(); }),
    opening<SuccessPopUp>(
        "AchievementWhileItOpens", [] { MetaHost::getInstance().addAchievementPopUp(anAchievement()); },
        [] { return makePopUp<SuccessPopUp>(anAchievement()); }),
    queued<CreditsPopUp>("CreditsWhileTheyOpen", [] { return create<CreditsPopUp>(); }),
    opening<TutoPopUp>(
        "TipWhileItOpens", [] { MyProfile::getInstance().host().openTutoPopUp(aTip()); },
        [] { return PopUpPtr(TutoPopUp::createFor(aTip())); }),
};

class BuiltAhead : public Robot, public testing::WithParamInterface<Ahead> {
protected:
    /// The page views that a return to the game sends now.
    std::vector<std::string> pagesOfAReturn() {
        const std::size_t before = analytics().size();
        StageHost::getInstance().root().dispatchEvent(
            VostraneGameEngineEvent(VostraneGameEngineEvent::APP_REACTIVATED));
        std::vector<std::string> sent = analytics();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
        std::erase_if(sent, [](const std::string& call) { return !call.starts_with("trackPage::"); });
        return sent;
    }

    /// The queue sends one call at a time, the next at a later frame.
    void letTheHeldCallsThrough(const Ahead& kind) {
        if (kind.heldCalls.empty()) return;
        web->release();
        waitUntil([] { return RemoteClient::getInstance().isIdle(); }, "the held calls' answers");
    }

    /// A return to the game sends the page views of the popups that the player has, and no call of theirs: what
    /// reaches the server, once the held calls are let through, is those and the friends bar's refresh behind them.
    void expectOnlyTheirPagesOnAReturn(const Ahead& kind) {
        const std::size_t calls = server.methodsCalled.size();
        EXPECT_THAT(pagesOfAReturn(), testing::UnorderedElementsAreArray(kind.pagesOnReturn));
        letTheHeldCallsThrough(kind);
        const std::vector<std::string> sent(server.methodsCalled.begin() + static_cast<std::ptrdiff_t>(calls),
                                            server.methodsCalled.end());
        std::vector<std::string> expected = kind.heldCalls;
        expected.emplace_back(RemoteClientMethods::GET_XP_FRIENDS_BY_ID);
        EXPECT_THAT(sent, testing::ElementsAreArray(expected)) << "only the held calls and the friends bar's refresh";
    }
};

TEST_P(BuiltAhead, ShowsWhatABuildAtReadyShowsAndSaysNothingBeforeItShows) {
    const Ahead& kind = GetParam();
    launchParameters["DEV_FB_ID"] = CHLOE;
    startFarming();
    kind.start(*this);
    const std::weak_ptr<DisplayObject> builtAhead = kind.builtAhead(*this, kind.popup);
    ASSERT_FALSE(builtAhead.expired()) << "nothing was built ahead";
    expectOnlyTheirPagesOnAReturn(kind);
    kind.change(*this);
    ASSERT_TRUE(kind.isPreparing(*this, kind.popup)) << "it was ready before its data changed";
    kind.finish(*this);
    EXPECT_EQ(kind.shown(*this, kind.popup) == builtAhead.lock(), kind.isUsed)
        << (kind.isUsed ? "what shows was built at ready" : "what was built for other data shows");
    const std::vector<std::string> ahead = shownBy(*this, kind.popup);
    kind.builtAtReady(*this);
    EXPECT_EQ(firstDifference(ahead, shownBy(*this, kind.popup)), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BuiltAhead, testing::ValuesIn(KINDS),
                         [](const testing::TestParamInfo<Ahead>& kind) { return kind.param.name; });

}  // namespace
}  // namespace vostrane
