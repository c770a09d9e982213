/// The profile of the person at the screen: it keeps the server's time, tells the interface and talks to the server.
#pragma once

#include "platform/core/Clock.h"
#include "vostrane/model/MetaGameHost.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

class MyProfileEvent : public Event {
public:
    static constexpr std::string_view READY = "MyProfileEvent.READY";

    using Event::Event;
};

class MyProfile final : public Profile, public Singleton<MyProfile> {
public:
    /// Its commands go to the game server through RemoteClient.
    MyProfile();

    void setMetaGame(std::shared_ptr<MetaGameHost> metaGame) { _metaGame = std::move(metaGame); }

    /// These take the answers of "Init", "Update" and "GetGifts". For a malformed one they throw an Error that names
    /// the fault, and change nothing. `initialize` ends with MyProfileEvent::READY.
    void initialize(const Value& answer) override;
    void update(const Value& answer);
    /// With the gains of the answer's own files, before they are registered.
    void update(const Value& answer, const Gains& gains);
    void updateGifts(const Value& answer);
    bool initialized() const { return _initialized; }

    /// Takes the whole game that one of those answers holds in place of this one, and then answers true. A game whose
    /// mission has just ended as it did on the server is kept: the check of that result is yet to pay for it.
    bool resynchronise(const Value& answer);

    /// Between two of these the server's time runs on the monotonic clock.
    void setServerTime(ServerTime tick, bool registerUpdateTime);
    Milliseconds getDayTimeMs() const;
    ServerTime getDayTimeSec() const;
    ServerTime getDayTime() const { return getDayTimeSec(); }

    /// Seconds since the time was last set.
    int getDuration() const { return difference(getDayTimeSec(), _startTime); }

    /// From 0 to 11, in the device's time zone.
    int getMonth() const;

    /// Brings the game up to the present second, once per second.
    void interpolate();

    /// Whether a new day or month has begun since the last update.
    bool mustUpdateProfile() const;

    /// Whether a new day has begun, in the device's time zone, since that server second.
    bool isNewDaySince(ServerTime time) const;

    /// Tickets expire at the end of the month.
    void checkAndDoRetrieveTickets();
    void resetPeriod();

    bool mustAskGifts() const { return _mustAskGifts; }
    void setMustAskGifts(bool must) { _mustAskGifts = must; }

    int getCodeGains() const { return _gains.code; }
    int getWelcomeGain() const { return _gains.welcome; }
    int baseDailyGainAmount() const { return _gains.dailyBase; }
    int fanDailyGainAmount() const { return _gains.dailyFan; }

    /// What the server credited with its last answer.
    int baseDailyGainSession() const { return _baseDailyGainSession; }
    int fanDailyGainSession() const { return _fanDailyGainSession; }
    int beforeSessionCoins() const { return _beforeSessionCoins; }
    bool isFan() const { return _isFan; }
    const Value& session_success() const { return _sessionSuccess; }

    bool hasAcceptedRules() const { return _hasAcceptedRules; }
    void setHasAcceptedRules(bool accepted) { _hasAcceptedRules = accepted; }
    bool hasAcceptedNewsletter() const { return _hasAcceptedNewsletter; }
    void setHasAcceptedNewsletter(bool accepted) { _hasAcceptedNewsletter = accepted; }

    /// Takes effect, and calls `callback`, when the server has answered.
    /// Refused here, with the alert when the coins are short, if the rules forbid it now.
    void buyItem(const ItemDesc& item, Callback<> callback = {});

    /// Asks the player first; the ticket is then granted without waiting for the server.
    void buyTicket();

    void announce(std::string_view eventType, const Value& datas = {}) override;
    void addTicketsWonAt(ServerTime time, int tickets) override;

    void cheatGain(int total) { setCoins(total); }
    void doBuyItem(int price) { setCoins(difference(coins(), price)); }

    /// Reports a network failure when given false.
    void onStatus(bool connected);
    Value::List getExpliciteActions() const { return {}; }
    Value::List getImpliciteActions() const { return {}; }

private:
    struct Refresh;

    void takeQuizzAndGains(const Refresh& refresh, const Value& answer);
    void interpolateTo(ServerTime now);
    void takeGifts(GiftLists gifts, const Xml& document);
    bool mayHoldPayOfRunIn(const Xml& document) const;
    bool takeServerStock(const Xml& document, const std::vector<GiftDatas>& received, ServerTime tick);
    void takeStock(const Xml& document, const std::vector<GiftDatas>& received, bool mayHoldPay);
    Value purchaseRequest(const ItemDesc& item, ServerTime time) const;
    void refusePurchase(const ItemDesc& item);

    std::shared_ptr<MetaGameHost> _metaGame;
    bool _initialized = false;

    /// The monotonic clock minus the server's.
    Milliseconds _initTimeStampOffset = 0;
    ServerTime _startTime = 0;
    ServerTime _lastUpdateTime = 0;
    /// The last second that the game in hand has played: a game taken from the server has yet to play the present one.
    ServerTime _lastInterpolateTimestamp = 0;
    /// The latest second that any game has played, below which the present second never goes.
    ServerTime _latestSecondShown = 0;
    int _currentMonth = 0;
    bool _isNewPeriod = false;

    Gains _gains;
    int _baseDailyGainSession = 0;
    int _fanDailyGainSession = 0;
    int _beforeSessionCoins = 0;
    bool _isFan = false;
    Value _sessionSuccess;
    bool _mustAskGifts = false;
    bool _hasAcceptedRules = false;
    bool _hasAcceptedNewsletter = false;
};

}  // namespace vostrane
