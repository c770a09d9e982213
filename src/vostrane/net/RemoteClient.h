/// The one channel to the game server: calls wait in a queue and travel one at a time.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "vostrane/net/RemoteClientError.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace platform {
class RemotingConnection;
}

namespace vostrane {

/// Its queue and its failures go out on the GUIDispatcher as RemoteClientEvents.
class RemoteClient : public Object, public Singleton<RemoteClient> {
public:
    using Success = Callback<void(const Value& response)>;
    using Failed = Callback<void(const RemoteClientError& error)>;

    static constexpr std::string_view SERVICE = RemoteClientMethods::SERVICE;

    /// A longer queue is reported as full, but refuses nothing.
    static constexpr std::size_t MAX_CALL_STACK_LENGTH = 5;

    /// The time-out that an answer may set is kept within these, so that no call waits for ever and none is given up
    /// before a server can answer it.
    static constexpr Milliseconds MIN_TIMEOUT = 2'000;
    static constexpr Milliseconds MAX_TIMEOUT = 60'000;

    RemoteClient();
    ~RemoteClient() override;

    /// Tells the social-network id of whoever is logged in. Asked at every call.
    void setPlayerIdSource(Callback<std::string()> source) { _playerId = std::move(source); }

    /// Runs before every gaming action is queued, so that the profile can note the time played.
    void setGamingActionHandler(Callback<> handler) { _onGamingAction = std::move(handler); }

    /// Answers the request id. `success` gets the payload, a "warning" in it included. A failure with no `failed` to
    /// take it, and any failure of the transport, raises RemoteClientEvent::FAILED.
    int call(std::string_view method, Value args = {}, Success success = {}, Failed failed = {},
             bool gamingAction = false);

    /// For a call that the player did not ask for: its failures go to `failed` alone, which hears of no other call's.
    int callQuietly(std::string_view method, Success success, Failed failed);

    /// When the call was in flight, its transfer is stopped and the next one is sent at once.
    void cancelCall(int requestId);

    /// Runs `done` once the call has left the queue, however it left: answered, failed, timed out or cancelled,
    /// whatever its own callbacks did. At once if it has already left. A wait notice closes so.
    void whenDone(int requestId, Callback<> done);

    /// No call is queued or in flight.
    bool isIdle() const { return _callStack.empty(); }

private:
    static constexpr Milliseconds DEFAULT_TIMEOUT = 15'000;
    static constexpr Milliseconds TIMEOUT_CHECK_INTERVAL = 500;

    struct Flight {
        int callNumber;
        Milliseconds sentAt;
    };

    struct Call {
        int id = 0;
        std::string address;
        std::string method;
        Value args;
        Success success;
        Failed failed;
        Callback<> done;
        bool isQuiet = false;
        std::optional<Flight> flight;
    };

    int enqueue(Call call);
    Value getCallDatas(const Call& call) const;
    void askNextCall();
    /// Takes that call off the queue and sends the next; answers what must run now that it has left.
    [[nodiscard]] Callback<> shiftStack(std::optional<int> requestId);
    std::optional<int> headId() const;
    /// Only the head can be in flight, and a call that has left the queue never reports again.
    bool isInFlight(int requestId) const;

    void onSuccess(int requestId, const Value& answer);
    void onFailed(const RemoteClientError& error);
    void reportUntaken(const Callback<>& done);
    void onFault(int requestId, const std::string& text);
    void onError(const RemoteClientError& error);
    void routeReports(std::string_view eventType, std::string_view prefix);
    void checkTimeout();

    std::unique_ptr<RemotingConnection> _connection;
    Callback<std::string()> _playerId;
    Callback<> _onGamingAction;
    std::deque<Call> _callStack;
    int _requestId = 0;
    Milliseconds _timeoutValue = DEFAULT_TIMEOUT;
    std::string _versionServer;
    std::string _os;
    Timer _timeout;
};

}  // namespace vostrane
