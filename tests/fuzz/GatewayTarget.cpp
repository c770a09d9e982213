// Whatever is sent, the server answers or refuses but never fails, and its accounts stay ones that a client can read.
// An input is a packet when it starts with a zero byte, and else a script.
#include "fuzz/ScriptedServer.h"
#include "fuzz/Target.h"
#include "server/ServerData.h"
#include "support/Paths.h"
#include "vostrane/model/Profile.h"

namespace fuzz {
namespace {

using namespace vostrane;

// Not a script of its own: seeds appends it to FIRST_HARVEST, so its orders meet the state that
// the harvest left.
constexpr const char* AFTER_THE_HARVEST = R"(+200
1001 DisplayMission {"check":true,"unique":"mission_0_0"}
1001 DisplaySuccess {"id":"mission1","time":$now}
1001 StartMission {"id":"mission_2","start":$now}
1001 CheatJumpTime 60
)";

// Each order is from player 1006, whose account run checks afterwards, so a purchase that
// overdraws coins, tickets or stock shows up there.
constexpr const char* SHOPPING = R"(1006 BuyItem {"id":"tractor_1","time":$now}
1006 StartMission {"id":"mission_9","start":$now}
1006 FieldAskNextStep {"i":2,"j":3,"step":0,"reset":false,"time":$now,"choice_items":{}}
+5
1006 BuyItem {"id":"veh_step0_1","time":$now}
1006 BuyItem {"id":"fact_E10_1","time":$now}
1006 BuyItem {"id":"semence_3","time":$now}
1006 BuyItem {"id":"TICKET","time":$now}
1006 CheatJumpTime 1
+30
1006 GiveUpMission $now
1006 DisplayMission {"check":true,"unique":"mission_9_16"}
)";

constexpr const char* REWARDS = R"(1001 Init null
1001 AcceptRules true
1001 AnswerQuiz {"id":"plante","answers":[1,0,2]}
1001 CodePromo "SUCRE"
1001 DirectAchievementUnlock "step0_available"
+86400
1001 Update null
1001 GetQuiz null
)";

// Gifts cross between accounts here: 1006 registers r1 for 1001, who then uses it by that id,
// while r2 from 1003 is registered but not used.
constexpr const char* FRIENDS = R"(1001 Init null
1006 RegisterGifts [{"idRequest":"r1","from":"1006","to":"1001","type":"betterave"}]
1003 RegisterGifts [{"idRequest":"r2","from":"1003","to":"1001","type":"E85"}]
1001 GetGifts null
1001 UseGift {"id":"r1","factory":"factory_sucre"}
1001 StartMission {"id":"mission_0","start":$now}
1001 FriendsGame ["1006","1007"]
1001 GetXpFriendsById ["1006","1007"]
+60
1006 GetProfile "1001"
)";

// Reads the account as a client would, by building a Profile from the server's answer. An Error
// thrown on the way is not caught here, so an account that can't be read fails the run.
void checkAccount(ScriptedServer& game, const std::string& uid) {
    // Read once and shared by all inputs.
    static const server::ServerData data(support::sourceFolder() / "content" / "server", false);
    const Value answer = game.call(uid, "GetProfile", uid);
    // An answer with an error holds no profile, so there is nothing to check.
    if (answer.has("error")) return;
    Profile profile;
    profile.initialize(answer, data.catalogues);
    require(profile.ticket() >= 0 && profile.coins() >= 0, uid + " is in debt");
    for (const auto& [id, item] : profile.gameMgr().getGame().getStock().getAllItem()) {
        require(item.nb >= 0, uid + " owes " + id);
    }
}

// Each input gets a new server, so no account carries over to the next. A packet is posted as
// player 1006 and counts as refused when its answer is null; a script counts as play judges it.
bool run(const std::string& input) {
    ScriptedServer game;
    const bool accepted = input.starts_with('\0') ? !game.post("1006", input).isNull() : game.play(input);
    // Done for refused inputs too: part of a script may have taken effect before the refusal.
    for (const char* uid : {"1001", "1006"}) checkAccount(game, uid);
    return accepted;
}

std::vector<std::string> seeds() {
    // The clock counts milliseconds and the order's time is in seconds, hence the division.
    const Value purchase = Value::map({{"id", "tractor_1"}, {"time", ManualClock::DEFAULT_START / 1000}});
    // Each seed must be accepted as it stands, since the short test run stops at one that is
    // refused. The first packet is written as Amf0 and the second in packetOf's default version.
    return {ScriptedServer::FIRST_HARVEST + AFTER_THE_HARVEST,
            SHOPPING,
            REWARDS,
            FRIENDS,
            ScriptedServer::packetOf("BuyItem", purchase, AmfVersion::Amf0),
            ScriptedServer::packetOf("GetXpFriendsById", Value::list({"1002", "1003"}))};
}

}  // namespace

Target gatewayTarget() {
    return {"gateway", seeds, run};
}

}  // namespace fuzz
