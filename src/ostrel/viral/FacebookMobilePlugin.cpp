/*
 * Passes logins, dialogs and graph requests to the device extension and brings its events back to
 * the right callback. Graph calls and dialogs wait in _calls under an id that their event carries;
 * a login or logout has no id and is followed through _sessionCall and a few flags. initFacebook
 * comes before login, which reads the stored permissions, registers the handlers for dialogs and
 * requests as well, and starts the watchdog. A time-out is dispatched as an event on the
 * extension, so it takes the same path as a real answer.
 */
#include "ostrel/viral/FacebookMobilePlugin.h"

#include <array>

#include "ostrel/viral/FacebookMgrEvent.h"
#include "ostrel/viral/SocialId.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/SocialServices.h"

namespace ostrel {
namespace {

// login() adds these listeners and stopHearingLogin() removes them, both by walking this list, so
// an event added here is covered on both sides.
constexpr std::array LOGIN_EVENTS{SocialEvent::LOGGED_IN,
                                  SocialEvent::LOGGED_OUT,
                                  SocialEvent::LOGIN_CANCELLED,
                                  SocialEvent::LOGIN_FAILED,
                                  SocialEvent::READ_PERMISSIONS_REFUSED,
                                  SocialEvent::LOGIN_INVALIDATED};
constexpr std::array DIALOG_EVENTS{SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_CANCELLED,
                                   SocialEvent::DIALOG_FAILED};
constexpr std::array REQUEST_EVENTS{SocialEvent::REQUEST_FAILED, SocialEvent::GRAPH_ANSWER,
                                    SocialEvent::PUBLISH_PERMISSIONS_REFUSED, SocialEvent::PUBLISH_PERMISSIONS_UPDATED};

/// Some devices give a dialog's recipients as "to[0]", "to[1]" and so on.
Value withRecipientList(Value data) {
    // Turns {"to[0]": "12", "to[1]": "34"} into the same map with "to": ["12", "34"] added; the
    // indexed keys stay. Data that already has "to", or is no map, comes back unchanged.
    if (!data.isMap() || data.has("to")) return data;
    Value recipients;
    for (const auto& [key, value] : data.asMap()) {
        if (key.starts_with("to")) recipients.push(value);
    }
    // Still null if no key matched, and then no "to" is added.
    if (recipients.isList()) data.set("to", recipients);
    return data;
}

}  // namespace

FacebookMobilePlugin::FacebookMobilePlugin() : _extension(SocialServices::getInstance().extension()) {
    if (!_extension) throw Error("FacebookMobilePlugin: the device extension is not supported on the current platform");
    _extension->setLogger([](std::string_view text) { log::debug("FacebookMobilePlugin::logPlugin::{}", text); });
    EventLoop& loop = EventLoop::getInstance();
    // If the application is already active, its ACTIVATE event has passed; without this the clock
    // would stand still until the next one.
    if (loop.isActive()) _awakeSince = monotonicTime();
    loop.addEventListener(EventLoop::ACTIVATE, this, &FacebookMobilePlugin::onActivate);
    loop.addEventListener(EventLoop::DEACTIVATE, this, &FacebookMobilePlugin::onDeactivate);
}

Milliseconds FacebookMobilePlugin::awakeTime() const {
    // Finished stretches plus the current one: 4000 ms active, 60000 ms away and 2000 ms active
    // again make 6000.
    return _awakeBefore + (_awakeSince ? monotonicTime() - *_awakeSince : 0);
}

void FacebookMobilePlugin::onActivate() {
    // A repeated ACTIVATE must not move the start, or the time since the first would be lost.
    if (!_awakeSince) _awakeSince = monotonicTime();
}

void FacebookMobilePlugin::onDeactivate() {
    // The sum has to be taken before the reset, because awakeTime() counts the current stretch
    // only while _awakeSince is set. A second DEACTIVATE adds nothing.
    _awakeBefore = awakeTime();
    _awakeSince.reset();
}

void FacebookMobilePlugin::initFacebook(EventDispatcher& manager, std::string applicationId,
                                        std::string readPermissions) {
    _manager = &manager;
    _applicationId = std::move(applicationId);
    _extension->init(_applicationId);
    _readPermissions = std::move(readPermissions);
}

void FacebookMobilePlugin::login(LoginCallback callback) {
    _onLogin = std::move(callback);
    _loginOverdue = false;
    for (const auto type : LOGIN_EVENTS) _extension->addEventListener(type, this, &FacebookMobilePlugin::loginHandler);
    for (const auto type : DIALOG_EVENTS)
        _extension->addEventListener(type, this, &FacebookMobilePlugin::dialogHandler);
    for (const auto type : REQUEST_EVENTS) {
        _extension->addEventListener(type, this, &FacebookMobilePlugin::requestHandler);
    }
    // On every device: without the network's own app, a login that is never answered would leave the game waiting for
    // ever.
    launchTimeout();
    authenticateWithFacebook();
}

void FacebookMobilePlugin::authenticateWithFacebook() {
    // Noted before the extension is called, so that an answer given during that call clears this
    // entry and is not followed by a stale one.
    _sessionCall = {awakeTime(), SocialEvent::LOGIN_FAILED};
    _extension->login(_readPermissions);
}

void FacebookMobilePlugin::logout(Callback<> callback, bool forced) {
    // A logout hears only its own answer: a login that timed out and answers now is no longer wanted.
    stopHearingLogin();
    // Only a successful login sets _hasCacheInformation, so without one the extension is not
    // asked. A pending login has still been dropped by the line above.
    if (!_hasCacheInformation && !forced) return callback();
    _onLogout = std::move(callback);
    // Must be set before the extension can answer, since loginHandler ignores a LOGGED_OUT while
    // this is false.
    _loggingOut = true;
    // Silence counts as a completed logout: the event sent on time-out is LOGGED_OUT itself, so
    // the caller is called back either way.
    _sessionCall = {awakeTime(), SocialEvent::LOGGED_OUT};
    _extension->addEventListener(SocialEvent::LOGGED_OUT, this, &FacebookMobilePlugin::loginHandler);
    launchTimeout();
    _extension->logout();
}

void FacebookMobilePlugin::stopHearingLogin() {
    _loginOverdue = false;
    for (const auto type : LOGIN_EVENTS) _extension->removeEventListeners(type, this);
}

void FacebookMobilePlugin::loginHandler(const SocialEvent& event) {
    _sessionCall.reset();
    // A logout that nobody asked for has no callback to reach, and a login in progress keeps its
    // listeners.
    if (event.type() == SocialEvent::LOGGED_OUT && !_loggingOut) return;
    // The flag is up only while onTimeOutCheck dispatches, which sets a time-out apart from a
    // LOGIN_FAILED raised by the extension.
    if (_timingOutLogin) return giveUpLogin(event);
    // Read now, because stopHearingLogin() clears it.
    const bool isLate = _loginOverdue;
    _loggingOut = false;
    stopHearingLogin();

    if (event.type() == SocialEvent::LOGGED_IN) {
        // After a time-out the watchdog had stopped; the requests that follow need it.
        launchTimeout();
        _onLogin(true, nullptr);
        _hasCacheInformation = true;
        return;
    }
    _watchdog.stop();
    if (event.type() == SocialEvent::LOGGED_OUT) {
        // Cleared before the callback, which may itself start a new login or logout.
        _hasCacheInformation = false;
        _onLogout();
    } else if (isLate) {
        // giveUpLogin has already reported this login as failed; a second failure would tell the
        // caller the same thing twice.
        log::debug("FacebookMobilePlugin::loginHandler::{} after the time-out, which was reported", event.type());
    } else {
        _onLogin(false, &event);
    }
}

void FacebookMobilePlugin::giveUpLogin(const SocialEvent& timeout) {
    // The login listeners stay, so a late LOGGED_IN still arrives. The flag and the watchdog are
    // settled before the callback runs, because the callback may call login() again, which clears
    // the flag and restarts the timer.
    _loginOverdue = true;
    _watchdog.stop();
    _onLogin(false, &timeout);
}

void FacebookMobilePlugin::launchTimeout() {
    // A running timer is left alone, so a further launch does not put off its next check.
    if (!_watchdog.running())
        _watchdog.startRepeating(TIMEOUT_CHECK_VALUE, {this, &FacebookMobilePlugin::onTimeOutCheck});
}

void FacebookMobilePlugin::onTimeOutCheck() {
    // The limit itself is not yet overdue: a call sent at 2000 passes the check at 17000 and fails
    // at 18000. One reading of the clock serves all calls in this round.
    const auto isOverdue = [now = awakeTime()](Milliseconds sentAt) { return now - sentAt > TIMEOUT_MAX_VALUE; };
    std::optional<SocialEvent> sessionFailure;
    if (_sessionCall && isOverdue(_sessionCall->sentAt)) sessionFailure.emplace(_sessionCall->timeoutEventType);
    // Collected first and dispatched after the loop, because each dispatch ends in answer(), which
    // takes entries out of _calls, and a callback may add new ones.
    std::vector<SocialEvent> failures;
    for (const auto& [id, call] : _calls) {
        if (call.sentAt && isOverdue(*call.sentAt)) failures.emplace_back(SocialEvent::REQUEST_FAILED, id);
    }
    if (sessionFailure) {
        // Raised for a login only; a logout that timed out takes the normal path through
        // loginHandler.
        _timingOutLogin = sessionFailure->type() == SocialEvent::LOGIN_FAILED;
        _extension->dispatchEvent(*sessionFailure);
        _timingOutLogin = false;
    }
    for (SocialEvent& failure : failures) _extension->dispatchEvent(failure);
}

SocialCallId FacebookMobilePlugin::addCall(Call call) {
    _calls.emplace(++_lastCallId, std::move(call));
    return _lastCallId;
}

void FacebookMobilePlugin::answer(const SocialEvent& event, const Value& result) {
    // The entry leaves the map before its callback runs. A second answer to the same id, such as a
    // real one after the time-out, finds nothing and is dropped.
    if (const auto call = _calls.extract(event.call)) call.mapped().callback(result, event.errorMessage);
}

void FacebookMobilePlugin::requestHandler(const SocialEvent& event) {
    // Hands on the content of "data", so {"data": [1, 2]} reaches the callback as [1, 2]. A plain
    // true or false has no such key and is passed whole.
    answer(event, event.data.isBool() ? event.data : event.data["data"]);
    // The call's own callback has run by now; _manager is null until initFacebook.
    if (event.type() == SocialEvent::PUBLISH_PERMISSIONS_REFUSED && _manager) {
        _manager->dispatchEvent(FacebookMgrEvent(FacebookMgrEvent::DIALOG_CLOSE));
    }
}

void FacebookMobilePlugin::dialogHandler(const SocialEvent& event) {
    log::debug("FacebookMobilePlugin::dialogHandler::{} {} {}", event.type(), event.errorCode, event.errorMessage);
    answer(event, withRecipientList(event.data));
}

void FacebookMobilePlugin::graphRequest(GraphMethod method, const std::string& path, const Value& parameters,
                                        SocialCallback callback) {
    // The call is stored, with its starting time, before the extension receives its id, so even an
    // immediate answer finds it.
    _extension->graphRequest(addCall({std::move(callback), awakeTime()}), method, path, parameters);
}

void FacebookMobilePlugin::fqlQuery(const std::string& query, SocialCallback callback) {
    graphRequest(GraphMethod::Get, "/fql", Value::map({{"q", query}}), std::move(callback));
}

void FacebookMobilePlugin::fqlMultiQuery(const Value& queries, SocialCallback callback) {
    graphRequest(GraphMethod::Get, "/fql", Value::map({{"q", queries}}), std::move(callback));
}

void FacebookMobilePlugin::graphReq(const std::string& path, SocialCallback callback) {
    graphRequest(GraphMethod::Get, path, {}, std::move(callback));
}

void FacebookMobilePlugin::postDatas(const std::string& path, SocialCallback callback, const Value& datas) {
    graphRequest(GraphMethod::Post, path, datas, std::move(callback));
}

void FacebookMobilePlugin::deleteDatas(const std::string& path, SocialCallback callback, const Value& datas) {
    graphRequest(GraphMethod::Delete, path, datas, std::move(callback));
}

void FacebookMobilePlugin::requestNewFacebookPublishPermissions(const std::string& permissions,
                                                                SocialCallback callback) {
    _extension->requestPublishPermissions(addCall({std::move(callback), awakeTime()}), permissions);
}

void FacebookMobilePlugin::publishInstall() {
    _extension->publishInstall();
}

void FacebookMobilePlugin::showRequestDialog(const std::string& message, const std::string& title,
                                             const std::string& to, const Value& excludeIds, SocialCallback callback) {
    _extension->showRequestDialog(addCall({std::move(callback), std::nullopt}),
                                  {message, title, to, toJson(excludeIds)});
}

void FacebookMobilePlugin::showFeedDialog(const FacebookStream& stream) {
    // The dialog is filled from the same record that a graph post would send, but takes just these
    // five fields.
    const Value post = stream.getPublishGraphPost();
    _extension->showFeedDialog(addCall({}), {.name = post["name"].toText(),
                                             .caption = post["caption"].toText(),
                                             .description = post["description"].toText(),
                                             .link = post["link"].toText(),
                                             .picture = post["picture"].toText()});
}

void FacebookMobilePlugin::deleteAllRequest() {
    // The id is joined into the query text without quotes, so one that fails isSocialId sends no
    // query.
    if (!isSocialId(_applicationId)) return;
    fqlQuery("SELECT request_id FROM apprequest WHERE recipient_uid = me() AND app_id =" + _applicationId,
             {this, &FacebookMobilePlugin::onGetRequests});
}

void FacebookMobilePlugin::onGetRequests(const Value& rows, const std::string&) {
    // A query that failed or timed out brings no list, and then nothing is deleted.
    if (!rows.isList()) return;
    const SocialCallback onDeleted(this, [](const Value& result, const std::string& error) {
        log::debug("FacebookMobilePlugin::onDeleteRequest::{} {}", result.toText(), error);
    });
    for (const Value& row : rows.asList()) {
        // The id alone is the path to delete, and each row sends its own request: three valid rows
        // make three. Rows without a valid id are skipped.
        if (const std::string id = row["request_id"].toText(); isSocialId(id)) deleteDatas(id, onDeleted);
    }
}

}  // namespace ostrel
