#include "vostrane/net/RemoteClient.h"

#include <algorithm>
#include <cmath>

#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "ostrel/system/UtilsDevice.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingConnection.h"
#include "vostrane/net/RemoteClientEvent.h"

namespace vostrane {

namespace {

void announce(std::string_view type, Value datas = {}) {
    GUIDispatcher::getInstance().dispatchEvent(RemoteClientEvent(type, std::move(datas)));
}

/// What the server itself said of the call it refused, for the player; null when the call did not get an answer of
/// the method, which a player cannot tell from being offline.
Value refusalOf(const RemoteClientError& error) {
    const std::string message = error.message.value_or("");
    const bool isFault = message.empty() || message.starts_with("GameRemotingMgr::");
    return error.type == RemoteClientError::VERIFY_ERROR && !isFault ? Value(message) : Value();
}

/// A callback that throws is reported like any handler that does, but must not stall the queue.
void guarded(const std::function<void()>& callback) {
    guard(callback);
}

/// Servers write flags as booleans, numbers or texts. An absent flag equals neither true nor false.
bool flagEquals(const Value& flag, bool wanted) {
    return !flag.isNull() && flag.toNumber() == (wanted ? 1 : 0);
}

std::optional<std::string> optionalText(const Value& value) {
    if (value.isNull()) return std::nullopt;
    return value.toText();
}

std::optional<RemoteClientError> failedCheck(const Value& answer) {
    using E = RemoteClientError;
    if (flagEquals(answer["critical_issue_status"], true)) {
        return E(E::CRITICAL_ISSUE_ERROR, optionalText(answer["critical_issue_message"]));
    }
    if (flagEquals(answer["secure_check"], false)) return E(E::SECURITY_ERROR, "check security failed");
    if (flagEquals(answer["version_client_check"], false)) return E(E::VERSION_CLIENT_ERROR);
    if (flagEquals(answer["version_server_check"], false)) return E(E::VERSION_SERVER_ERROR);
    if (flagEquals(answer["time_check"], false)) return E(E::TIME_ERROR, "check time failed");
    return std::nullopt;
}

/// Nothing when the answer keeps the current time-out: no value, 0, or one that is not a positive number.
std::optional<Milliseconds> timeoutOf(const Value& value) {
    const double milliseconds = std::trunc(value.toNumber());
    if (!(milliseconds >= 1)) return std::nullopt;
    const double kept = std::clamp(milliseconds, static_cast<double>(RemoteClient::MIN_TIMEOUT),
                                   static_cast<double>(RemoteClient::MAX_TIMEOUT));
    if (kept != milliseconds)
        log::warning("RemoteClient: the server's time-out of {} ms is kept at {} ms", milliseconds, kept);
    return static_cast<Milliseconds>(kept);
}

constexpr std::string_view UNTAKEN = "the answer's handler failed";

std::string osName() {
    if (UtilsDevice::isiOS()) return "iOS";
    return UtilsDevice::isDestktop() ? "Desktop" : "Android";
}

}  // namespace

RemoteClient::RemoteClient() : _connection(std::make_unique<RemotingConnection>()), _os(osName()) {
    routeReports(RemotingErrorEvent::ASYNC_ERROR, "RemoteClient::onAsyncError::");
    routeReports(RemotingErrorEvent::IO_ERROR, "RemoteClient::onIOError::");
    routeReports(RemotingErrorEvent::NET_STATUS, "RemoteClient::onNetStatusError::");
    routeReports(RemotingErrorEvent::STATUS, "RemoteClient::onStatusError::");
    routeReports(RemotingErrorEvent::SECURITY_ERROR, "RemoteClient::onSecurityError::");
    _timeout.startRepeating(TIMEOUT_CHECK_INTERVAL, {this, &RemoteClient::checkTimeout});
}

RemoteClient::~RemoteClient() = default;

int RemoteClient::call(std::string_view method, Value args, Success success, Failed failed, bool gamingAction) {
    if (gamingAction) _onGamingAction();
    return enqueue({.method = std::string(method),
                    .args = std::move(args),
                    .success = std::move(success),
                    .failed = std::move(failed)});
}

int RemoteClient::callQuietly(std::string_view method, Success success, Failed failed) {
    return enqueue(
        {.method = std::string(method), .success = std::move(success), .failed = std::move(failed), .isQuiet = true});
}

int RemoteClient::enqueue(Call call) {
    const int id = call.id = _requestId++;
    // The address is fixed now: a call that waits through a change of player stays that of the player who made it.
    call.address = Config::gateway() + "?uid=" + urlEncode(_playerId());
    _callStack.push_back(std::move(call));
    if (_callStack.size() > MAX_CALL_STACK_LENGTH) announce(RemoteClientEvent::FULL_STACK);
    askNextCall();
    return id;
}

void RemoteClient::cancelCall(int requestId) {
    if (headId() == requestId) return guarded(shiftStack(requestId));
    const auto call = std::ranges::find(_callStack, requestId, &Call::id);
    if (call == _callStack.end()) return;
    const Callback<> done = std::move(call->done);
    _callStack.erase(call);
    guarded(done);
}

void RemoteClient::whenDone(int requestId, Callback<> done) {
    const auto call = std::ranges::find(_callStack, requestId, &Call::id);
    if (call == _callStack.end()) return guarded(done);
    call->done = std::move(done);
}

Value RemoteClient::getCallDatas(const Call& call) const {
    Value envelope = Value::map({{"method", call.method},
                                 {"sending", false},
                                 {"args", call.args},
                                 {"id", call.id},
                                 {"tick", 0},
                                 {"os", _os},
                                 {"version_client", Config::version()}});
    if (!_versionServer.empty()) envelope.set("version_server", _versionServer);
    envelope.set("duration", monotonicTime());
    return envelope;
}

void RemoteClient::askNextCall() {
    if (_callStack.empty() || _callStack.front().flight) return;
    Call& head = _callStack.front();
    // Set first, so that a call that cannot even be encoded ends by its time-out instead of blocking the queue.
    head.flight = Flight{.sentAt = monotonicTime()};
    _connection->connect(head.address);
    const int id = head.id;
    head.flight->callNumber =
        _connection->call(SERVICE, {getCallDatas(head)},
                          {.onResult = {this, [this, id](const Value& answer) { onSuccess(id, answer); }},
                           .onFault = {this, [this, id](const std::string& text) { onFault(id, text); }}});
}

/// Does nothing, and answers nothing to run, when a callback has already cancelled that call.
Callback<> RemoteClient::shiftStack(std::optional<int> requestId) {
    if (headId() != requestId) return {};
    Callback<> done;
    if (requestId) {
        // A call given up before its answer would otherwise report, late, as if it were the one now in flight.
        if (const auto& flight = _callStack.front().flight) _connection->cancel(flight->callNumber);
        done = std::move(_callStack.front().done);
        _callStack.pop_front();
    }
    askNextCall();
    if (_callStack.empty()) announce(RemoteClientEvent::EMPTY_STACK);
    return done;
}

std::optional<int> RemoteClient::headId() const {
    if (_callStack.empty()) return std::nullopt;
    return _callStack.front().id;
}

bool RemoteClient::isInFlight(int requestId) const {
    return headId() == requestId && _callStack.front().flight;
}

void RemoteClient::onSuccess(int requestId, const Value& answer) {
    if (!isInFlight(requestId)) return;
    if (auto version = answer["version_server"].toText(); !version.empty()) _versionServer = std::move(version);
    if (answer["id"].isNull() || answer["id"].toNumber() != requestId) return;

    if (const auto error = failedCheck(answer)) return onFailed(*error);
    if (const auto timeout = timeoutOf(answer["timeout"])) _timeoutValue = *timeout;
    const Value& payload = answer["response"];
    if (payload.has("error")) {
        return onFailed(RemoteClientError(RemoteClientError::VERIFY_ERROR, optionalText(payload["error"])));
    }
    if (guard([&] { _callStack.front().success(payload); })) {
        return guarded(shiftStack(requestId));
    }
    if (headId() != requestId) return;  // Its handler had ended the call before it threw.
    if (_callStack.front().isQuiet)
        return onFailed(RemoteClientError(RemoteClientError::VERIFY_ERROR, std::string(UNTAKEN)));
    log::warning("{}: {}", _callStack.front().method, UNTAKEN);
    reportUntaken(shiftStack(requestId));
}

void RemoteClient::onFailed(const RemoteClientError& error) {
    const Call& head = _callStack.front();
    if (!head.failed) return onError(error);
    const int id = head.id;
    log::warning("{}: {}", head.method, error.getTrackingMessage());
    if (guard([&] { head.failed(error); })) return guarded(shiftStack(id));
    reportUntaken(shiftStack(id));
}

// A handler that threw may have taken half of what the server did, or left a popup waiting for it: as for a call
// that failed, the player hears of it, and closing the alert takes the server's state again.
void RemoteClient::reportUntaken(const Callback<>& done) {
    announce(RemoteClientEvent::FAILED);
    guarded(done);
}

void RemoteClient::onFault(int requestId, const std::string& text) {
    if (!isInFlight(requestId)) return;
    onError(RemoteClientError(RemoteClientError::VERIFY_ERROR, "GameRemotingMgr::AMFPhp error::" + text));
}

void RemoteClient::onError(const RemoteClientError& error) {
    const std::optional<int> id = headId();
    if (id && _callStack.front().isQuiet && _callStack.front().failed) return onFailed(error);
    log::warning("{}: {}", id ? _callStack.front().method : "RemoteClient", error.getTrackingMessage());
    const auto listener =
        std::ranges::find_if(_callStack, [](const Call& call) { return call.failed && !call.isQuiet; });
    if (listener != _callStack.end()) guarded([&] { listener->failed(error); });
    const Callback<> done = shiftStack(id);
    // The alert first: a popup that waits behind the wait notice would otherwise show in between, only to be swept
    // away when the alert is closed.
    announce(RemoteClientEvent::FAILED, refusalOf(error));
    guarded(done);
}

void RemoteClient::routeReports(std::string_view eventType, std::string_view prefix) {
    _connection->addEventListener(eventType, this, [this, prefix](RemotingErrorEvent& report) {
        if (_callStack.empty() || !_callStack.front().flight ||
            _callStack.front().flight->callNumber != report.callNumber) {
            return;
        }
        onError(RemoteClientError(RemoteClientError::CONNECTION_ERROR, std::string(prefix) + report.detail));
    });
}

void RemoteClient::checkTimeout() {
    if (_callStack.empty() || !_callStack.front().flight ||
        monotonicTime() - _callStack.front().flight->sentAt <= _timeoutValue) {
        return;
    }
    onError(RemoteClientError(RemoteClientError::CONNECTION_ERROR, "GameRemotingMgr::onTimeoutError"));
}

}  // namespace vostrane
