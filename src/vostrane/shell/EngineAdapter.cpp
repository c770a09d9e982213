/*
 * Turns requests from the model and the meta-game into popups, and their questions about the
 * screen into queries to the engine's parts. Ordinary popups are built and handed to EnginePopups
 * at once. Quiz popups may be built ahead: prepare fills the single slot _preparedQuizz, and the
 * open methods take the popup from it if it suits the data, or build a new one. Achievements are
 * also reported to the server and to the tracker.
 */
#include "vostrane/shell/EngineAdapter.h"

#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "vostrane/game/SoundMgrVostrane.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionListPopUp.h"
#include "vostrane/gui/notices/AlertNoChoicePopUp.h"
#include "vostrane/gui/quiz/QuizzBilanPopUp.h"
#include "vostrane/gui/quiz/QuizzQuestionPopUp.h"
#include "vostrane/gui/session/SuccessPopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"
#include "vostrane/shell/DebugTools.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/EngineSocial.h"
#include "vostrane/shell/EngineStage.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace vostrane {
namespace {

/// A popup of the tutorial, or null when the data name no class of one: that step is reported and passed over, and
/// the popups behind it come as they would.
std::shared_ptr<TutoPopUp> makeTutoPopUp(const TutoDatas& datas) {
    // Declared outside the guard, so that a failure in createFor leaves it null, which is what
    // callers test for.
    std::shared_ptr<TutoPopUp> popup;
    guard("tutorial popup", [&] { popup = TutoPopUp::createFor(datas); });
    return popup;
}

/// The server notes the achievement as seen when it hears of it, and so do the records here, at once.
void reportDisplayed(const AchievementDatas& achievement) {
    MyProfile& profile = MyProfile::getInstance();
    const std::string& id = achievement.id();
    // Marked before the call goes out, so the profile counts it as seen without waiting for the
    // server. markArrived follows only once the call is done.
    profile.markSeen(id);
    const double beets = profile.records().getProduct(ProfileRecords::PRODUCT_BETTERAVES);
    RemoteClient& client = RemoteClient::getInstance();
    const int call = client.call(RemoteClientMethods::DISPLAY_SUCCESS,
                                 Value::map({{"id", id}, {"time", profile.getDayTimeSec()}, {"records", beets}}));
    // The id is captured by value, since the achievement is only borrowed for this method and the
    // call may finish long after.
    client.whenDone(call, {&profile, [&profile, id] { profile.markArrived(id); }});
}

}  // namespace

bool EngineAdapter::isInGame() const {
    return _engine.stage().isInGame();
}

// The stage answers this one, whereas the interpolation switch below is read straight from the
// debug tools.
bool EngineAdapter::isAutoPilotActivated() const {
    return _engine.stage().isAutoPilotActivated();
}

bool EngineAdapter::isNoInterpolationActivated() const {
    return _engine.debugTools().isNoInterpolationActivated();
}

bool EngineAdapter::hasAnyPopUp() const {
    return _engine.popups().hasAnyPopUp();
}

// Either mission popup counts, the list or the details of one mission.
bool EngineAdapter::hasMissionPopUp() const {
    return _engine.popups().hasWaitingPopUp(popUpClass<MissionListPopUp>) ||
           _engine.popups().hasWaitingPopUp(popUpClass<MissionDetailsPopUp>);
}

Callback<> EngineAdapter::addPopupWaitForServer() {
    return _engine.popups().addPopupWaitForServer();
}

void EngineAdapter::addPopUpNetworkError() {
    _engine.popups().addPopUpNetworkError();
}

void EngineAdapter::openMissionList(const std::vector<std::shared_ptr<MissionDatas>>& missions) {
    // The game offers the list again at a later tick.
    tellView("mission list", [&] { _engine.popups().addPopUp(makePopUp<MissionListPopUp>(missions), QUEUED, MODAL); });
}

void EngineAdapter::openMissionDetails(const std::shared_ptr<MissionDatas>& mission) {
    tellView("mission details", [&] { _engine.routes().openMissionDetailsPopUp(mission, QUEUED, MODAL); });
}

// A step whose popup cannot be made opens nothing, and the caller is not told. Unlike
// addSuccessTuto, this does not reset the tutorial in that case.
void EngineAdapter::openTutoPopUp(const StepTutoDatas& step) {
    if (const auto popup = makeTutoPopUp(step)) _engine.popups().addPopUp(popup, QUEUED, MODAL);
}

void EngineAdapter::askConfirmation(const std::string& text, const Callback<>& onOk) {
    // The callback is copied into the listener, because the player answers long after this method
    // has returned. Only the OK choice is listened to, so another answer does not run onOk.
    _engine.popups().openAlertChoice(text)->addEventListener(AlertEvent::CHOICE_OK, this, [onOk] { onOk(); });
    SoundMgrVostrane::play(SoundMgrVostrane::SND_WARNING);
}

void EngineAdapter::showWarning(const std::string& text) {
    _engine.popups().addPopUp(makePopUp<AlertNoChoicePopUp>(text), TOP, MODAL);
    SoundMgrVostrane::play(SoundMgrVostrane::SND_WARNING);
}

// The popup comes first: if building or queuing it throws, the achievement is neither marked as
// seen nor reported. The report goes out on queuing, so the popup may still be waiting behind
// others.
void EngineAdapter::addAchievementPopUp(const AchievementDatas& achievement) {
    _engine.popups().addPopUp(makePopUp<SuccessPopUp>(achievement), QUEUED, MODAL);
    reportDisplayed(achievement);
    VlemTracker::getInstance().trackEvent("Game", "Achievements", achievement.name());
}

void EngineAdapter::addSuccessTuto(const AchievementDatas& achievement) {
    const auto resetTutorial = [] { MyProfile::getInstance().gameMgr().getTutoMgr().reset(); };
    if (const auto popup = makeTutoPopUp(achievement)) {
        // Attached before the popup is queued, so that no close can be missed. The tutorial is
        // reset only when the player has finished with this popup.
        popup->addEventListener(ModuleEvent::CLOSE, this, resetTutorial);
        _engine.popups().addPopUp(popup, QUEUED, MODAL);
    } else {
        // As if it had been shown and closed: the next step would otherwise never come.
        resetTutorial();
    }
    reportDisplayed(achievement);
    VlemTracker::getInstance().trackEvent("Game", "Tuto", achievement.id());
}

// The cast gives null both for an empty slot and for a popup of the other quiz class, so isFor is
// asked only of a popup of the right type. The slot itself is left as it is.
template <class Popup, class Data>
std::shared_ptr<Popup> EngineAdapter::preparedFor(const Data& data) const {
    auto prepared = std::dynamic_pointer_cast<Popup>(_preparedQuizz);
    return prepared && prepared->isFor(data) ? prepared : nullptr;
}

// Leaves the slot empty either way. A match passes to the caller undestroyed; a popup for other
// data is destroyed, as the quiz has moved past it.
template <class Popup, class Data>
std::shared_ptr<Popup> EngineAdapter::takePrepared(const Data& data) {
    auto prepared = preparedFor<Popup>(data);
    if (prepared) {
        _preparedQuizz = nullptr;
    } else {
        dropPreparedQuizz();
    }
    return prepared;
}

template <class Popup, class Data>
void EngineAdapter::prepare(const Data& data) {
    // Asking twice for the same data keeps the first popup, so repeated calls cost nothing.
    if (preparedFor<Popup>(data)) return;
    dropPreparedQuizz();
    // Only work ahead: what fails here is built again when the popup opens, where its failure is reported and handled.
    try {
        // Stored before prepareAhead runs, so that if that throws, the drop below finds the
        // half-prepared popup and destroys it. If makePopUp itself throws, the slot is already
        // empty and the drop does nothing.
        _preparedQuizz = makePopUp<Popup>(data);
        _preparedQuizz->prepareAhead();
    } catch (const std::exception& error) {
        log::warning("EngineAdapter::prepare::{}", error.what());
        dropPreparedQuizz();
    }
}

QuizzView EngineAdapter::openQuizzQuestion(const QuizzQuestion& question) {
    auto popup = takePrepared<QuizzQuestionPopUp>(question);
    if (!popup) popup = makePopUp<QuizzQuestionPopUp>(question);
    _engine.popups().addPopUp(popup, TOP, NOT_MODAL, popUpClass<QuizzQuestionPopUp>);
    // The question has no result to reveal, so showBilan stays empty and only close is bound.
    return {.close = {popup.get(), &PopUp::close}, .showBilan = {}};
}

QuizzView EngineAdapter::openQuizzBilan(const std::shared_ptr<QuizzStep>& quiz) {
    auto popup = takePrepared<QuizzBilanPopUp>(quiz);
    if (!popup) popup = makePopUp<QuizzBilanPopUp>(quiz);
    // Passes the question's class as the singleton class, not the result's own, just as
    // openQuizzQuestion does: the result takes the question's place.
    _engine.popups().addPopUp(popup, TOP, NOT_MODAL, popUpClass<QuizzQuestionPopUp>);
    return {.close = {popup.get(), &PopUp::close}, .showBilan = {popup.get(), &QuizzBilanPopUp::showBilan}};
}

void EngineAdapter::prepareQuizzQuestion(const QuizzQuestion& question) {
    prepare<QuizzQuestionPopUp>(question);
}

void EngineAdapter::prepareQuizzBilan(const std::shared_ptr<QuizzStep>& quiz) {
    prepare<QuizzBilanPopUp>(quiz);
}

void EngineAdapter::dropPreparedQuizz() {
    // The slot is emptied before destroy runs, so a call that comes back here meanwhile finds null
    // and cannot destroy the popup twice. With nothing prepared this does nothing.
    if (const auto prepared = std::exchange(_preparedQuizz, nullptr)) prepared->destroy();
}

void EngineAdapter::publishQuiz() {
    _engine.social().publishQuiz();
}

}  // namespace vostrane
