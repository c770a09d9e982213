/// One player's whole state, with the rules for what is paid to and by that player.
#pragma once

#include <memory>
#include <set>

#include "platform/core/EventDispatcher.h"
#include "vostrane/model/AchievementRules.h"
#include "vostrane/model/GameHost.h"
#include "vostrane/model/GameMgr.h"
#include "vostrane/model/GiftDatas.h"
#include "vostrane/model/MapViewHost.h"
#include "vostrane/model/ProfileRecords.h"
#include "vostrane/model/ServerHost.h"

namespace vostrane {

/// As it stands, a profile raises nothing, shows nothing and calls no server: that is a friend's profile, or a
/// player's as the server sees it. MyProfile adds the rest for the person at the screen.
class Profile : public EventDispatcher {
public:
    Profile();
    ~Profile() override;

    /// The document of a new account: an untouched farm, the first machines and nothing else.
    static Xml createDocument(const Catalogues& catalogues);

    /// From an answer of "GetProfile" or "Init", on the catalogues of the loader's registry or on those given. These
    /// three throw an Error that names what is malformed, and then leave the profile as it was.
    virtual void initialize(const Value& answer);
    void initialize(const Value& answer, const SharedCatalogues& catalogues);
    void readDocument(const Xml& document, const SharedCatalogues& catalogues);

    /// The profile document of the present state. It does not hold the tickets, nor a result awaiting confirmation.
    Xml toDocument() const;

    /// The document that was read last.
    const Xml& descript() const { return _descript; }

    /// `gameMgr` and `catalogues` throw until a document has been read.
    bool hasGame() const { return _gameMgr != nullptr; }
    GameMgr& gameMgr() const;
    const SharedCatalogues& catalogues() const { return gameMgr().catalogues(); }

    ProfileRecords& records() { return _records; }
    const ProfileRecords& records() const { return _records; }
    /// Takes records read from a document. Their product totals leave out what the factories have made since the last
    /// confirmed mission, which the factories add again at once: the totals never wait for the next tick. The seen
    /// marks on their way to the server stay, since a document read before they arrived does not have them yet.
    void takeRecords(ProfileRecords records);

    /// An achievement seen here, whose mark the server has yet to receive; and its arrival, or the call's end.
    void markSeen(const std::string& id);
    void markArrived(const std::string& id);

    /// The gifts of beets that still wait to be sent to a factory.
    std::vector<GiftDatas>& unusedGifts() { return _unusedGifts; }
    /// Sends the beets of the unused gift with this request id to the factory of that type key, and the gift is used.
    /// False, and nothing done, when no unused gift has that id.
    bool useGift(std::string_view idRequest, std::string_view factory, ServerTime time);

    const std::string& idUser() const { return _idUser; }
    const std::string& idFacebook() const { return _idFacebook; }
    void logout();

    int coins() const { return _coins; }
    void setCoins(int coins);
    void addCoins(int coins) { setCoins(sum(_coins, coins)); }
    int ticket() const { return _ticket; }
    void setTicket(int ticket);
    void addTickets(int tickets) { setTicket(sum(_ticket, tickets)); }
    /// The tickets of a mission won at `time`. Tickets expire with the month, and the server's account expires them
    /// itself once they are paid; the player's profile pays none that a month already over has taken.
    virtual void addTicketsWonAt(ServerTime /*time*/, int tickets) { addTickets(tickets); }

    int totalCodes() const { return _totalCodes; }
    int totalSentGifts() const { return _totalSentGifts; }
    int totalReceivedGifts() const { return _totalReceivedGifts; }
    void addSentGifts(int count) { _totalSentGifts = sum(_totalSentGifts, count); }

    /// A quiz and an achievement pay once. In lite mode quizzes and codes pay tickets.
    void gainQuizz(std::string_view quizId, int gains, bool perfect);
    void gainSuccess(std::string_view successId, int gains, bool displayed = true);
    void gainCode(int gains);

    /// With the coins that purchases on their way to the server hold back.
    bool canBuyItem(const ItemDesc& item) const;

    /// From when a purchase is sent until its answer, it holds back its price, and an upgrade its place in the order
    /// of upgrades, so that a purchase tapped meanwhile sees what the first one spends.
    void reservePurchase(const ItemDesc& item);
    void releasePurchase(const ItemDesc& item);
    /// An upgrade or a machine already on its way, which cannot be bought twice.
    bool isPending(const ItemDesc& item) const;

    /// Why the rules forbid this purchase, if they do: not for sale, level, order of upgrades, coins.
    std::optional<std::string> checkPurchase(const ItemDesc& item) const;

    /// Hands over the machine, factory level, ticket or stock item, and takes its price.
    void applyPurchase(const ItemDesc& item, ServerTime time);
    void useItem(std::string_view itemId, double quantity);

    /// Never null: by default hosts that do nothing, a server that takes no commands, and achievements with an
    /// empty catalogue.
    GameHost& host() const { return *_host; }
    void setHost(std::shared_ptr<GameHost> host);
    MapViewHost& mapViews() const { return *_mapViews; }
    void setMapViews(std::shared_ptr<MapViewHost> mapViews);
    ServerHost& server() const { return *_server; }
    void setServer(std::shared_ptr<ServerHost> server);
    AchievementRules& achievements() const { return *_achievements; }
    void setAchievements(std::shared_ptr<AchievementRules> achievements);

    /// Tells whoever shows this profile of a change, by the type of a GUIGameEvent.
    virtual void announce(std::string_view /*eventType*/, const Value& /*datas*/ = {}) {}

protected:
    /// The document that an answer carries as text.
    static Xml documentOf(const Value& answer);
    static int coinsOf(const Xml& document);
    static std::vector<GiftDatas> unusedGiftsOf(const Xml& document);

    void readTotals(const Value& answer);

private:
    std::string _idUser;
    std::string _idFacebook;
    Xml _descript;
    int _coins = 0;
    int _reservedCoins = 0;
    std::vector<std::string> _reservedItems;
    int _ticket = 0;
    int _totalCodes = 0;
    int _totalSentGifts = 0;
    int _totalReceivedGifts = 0;
    ProfileRecords _records;
    std::multiset<std::string> _marksOnTheirWay;
    std::vector<GiftDatas> _unusedGifts;
    std::unique_ptr<GameMgr> _gameMgr;
    std::shared_ptr<GameHost> _host;
    std::shared_ptr<MapViewHost> _mapViews;
    std::shared_ptr<ServerHost> _server;
    std::shared_ptr<AchievementRules> _achievements;
};

}  // namespace vostrane
