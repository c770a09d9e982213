#include "support/PlayerTest.h"

#include "ostrel/lang/Locale.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/GUIDispatcher.h"
#include "platform/net/RemotingPacket.h"
#include "vostrane/model/GUIGameEvent.h"
#include "vostrane/net/RemoteClient.h"

namespace support {

using namespace vostrane;

PlayerTest::PlayerTest() {
    for (const auto& [name, text] : smallGameFiles()) VlemLoader::setContent(name, text);
    Locale::addNewLang("fr");
    Locale::setDefaultLang("fr");
    Config::set("gateway", "http://server/gateway");
    web->route("http://server/", [this](const HttpRequest& request) { return serve(request); });

    const SharedCatalogues catalogues = cataloguesOf();
    account.readDocument(Profile::createDocument(*catalogues), catalogues);
    account.setCoins(80);
    for (const char* id : {"semence_0", "engrais_0"}) account.gameMgr().getGame().getStock().add(id, 9);

    player.setHost(host);
    for (const auto type : {GUIGameEvent::UPDATE_COINS, GUIGameEvent::UPDATE_TICKET, GUIGameEvent::UPDATE_XP_PLAYER,
                            GUIGameEvent::UPDATE_LVL_PLAYER, GUIGameEvent::UPDATE_SUGAR, GUIGameEvent::NEW_MISSION,
                            GUIGameEvent::NEW_QUIZZ}) {
        GUIDispatcher::getInstance().addEventListener(type, this, [this](const GUIGameEvent& event) {
            // Keeps what follows the first dot of the type; a type without a dot stays whole,
            // since npos + 1 wraps to 0.
            const std::string name = event.type().substr(event.type().find('.') + 1);
            _events.push_back(event.datas.isNull() ? name : name + " " + event.datas.toText());
        });
    }
}

void PlayerTest::setText(std::string_view id, std::string text) {
    Locale::setString(id, "fr", std::move(text));
}

Value PlayerTest::profileAnswer() {
    // The account is brought up to date first, so that the document and the "tick" sent with it
    // speak of the same second.
    catchUp();
    const Value profile =
        Value::map({{"idUser", "7"}, {"idFacebook", "1001"}, {"profile", account.toDocument().toString()}});
    return Value::map({{"profile", profile}, {"nbTicket", account.ticket()}, {"tick", now()}});
}

void PlayerTest::play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
        advance(1000);
        player.interpolate();
        exchange();
    }
}

void PlayerTest::exchange() {
    // A client that never becomes idle ends the loop after 100 turns, without an error.
    constexpr int MAX_TURNS = 100;
    for (int turn = 0; turn < MAX_TURNS && !RemoteClient::getInstance().isIdle(); ++turn) settle();
}

HttpResponse PlayerTest::serve(const HttpRequest& request) {
    const RemotingMessage call = RemotingPacket::decode(request.body.value()).messages.at(0);
    const Value& envelope = call.body.asList().at(0);
    const std::string& method = envelope["method"].asText();
    _calls.push_back(method);
    arguments[method] = envelope["args"];

    // A scripted method bypasses the rules: the account is neither caught up nor changed by the
    // call.
    const Value response = scripted.contains(method) ? scripted[method] : answer(method, envelope["args"]);
    const Value reply = Value::map({{"id", envelope["id"]}, {"response", response}});
    return {200, RemotingPacket{.messages = {call.result(reply)}}.encode()};
}

void PlayerTest::catchUp() {
    GameMgr& rules = account.gameMgr();
    // The exchange hands over the old second while storing the new one, so no stretch is played
    // twice: after a call at 100, one at 107 plays 100 to 107, and the next starts from 107.
    rules.catchUp(std::exchange(_advancedTo, now()), now());
    // The mission is settled at once, but its result is kept until the client asks for it with
    // "DisplayMission".
    if (rules.getValidatingMission()) _lastResult = rules.settleMission(now());
}

Value PlayerTest::answer(const std::string& method, const Value& args) {
    catchUp();
    GameMgr& rules = account.gameMgr();
    if (method == "StartMission") rules.beginMission(missionOf(account, args["id"].toText()), args["start"].toInt());
    if (method == "BuyItem") account.applyPurchase(itemOf(account, args["id"].toText()), now());
    if (method == "GiveUpMission") rules.onFailMission(true);
    if (method == "DisplayMission") return _lastResult;
    // Every method without a result of its own is answered with a plain true, even one that the
    // rules above do not know.
    if (method != "FieldAskNextStep") return true;

    const FieldOrder order{args["i"].toInt(), args["j"].toInt(), FieldChoiceDatas::fromObject(args["choice_items"]),
                           args["reset"].toBool()};
    // A refused order returns before acceptOrder, and its reason travels in the answer as "error".
    if (const auto refusal = rules.getField().checkOrder(order, now())) return Value::map({{"error", *refusal}});
    const int counter = rules.getField().acceptOrder(order, now());
    return Value::map({{"counter", counter}, {"click", now()}, {"i", order.i}, {"j", order.j}});
}

}  // namespace support
