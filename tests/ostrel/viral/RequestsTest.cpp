/*
 * Checks what the manager does for a logged-in player: looking up users, requests and invitations,
 * posts, dialogs and picture batches. Calls go to a local network whose behaviour is set before
 * the call it is meant for, and a scripted person answers the dialogs. Answers come back through
 * callbacks kept in results or through events, and mostly only after settle or advance has let
 * time pass. The network's journal, requests and posts then show what was really sent, which
 * matters most where nothing may be sent.
 */
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/viral/FacebookGraphProfileApi.h"
#include "ostrel/viral/SocialTest.h"
#include "platform/canvas/Bitmap.h"
#include "platform/core/EventLoop.h"
#include "platform/services/SocialServices.h"
#include "support/FakeWeb.h"
#include "support/Faults.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

struct RequestsTest : SocialTest {
    // Runs one look-up to its end and returns the users that it reports. The listener writes into
    // a local map, so time has to pass before the return; a look-up that reports nothing gives an
    // empty map.
    FacebookUserMap lookUp(const std::vector<FacebookMgr::UserOrId>& ids) {
        FacebookUserMap found;
        const auto collection = create<FacebookGraphUsersCollection>();
        collection->addEventListener(FacebookMgrEvent::ON_GET_PROFILES, this,
                                     [&](FacebookMgrEvent& event) { found = *event.get<FacebookUserMap>(); });
        manager->getProfiles(collection, ids);
        settle();
        return found;
    }
};

TEST_F(RequestsTest, LookupsFillUsersInPlaceAndAskOnlyForWhatIsMissing) {
    logIn();
    const FacebookUserMap found = lookUp({manager->getFriendsGame().find("1003"), "1012", "999"});
    // The friend was handed in as an object and not as an id, so the answer has to fill that very
    // object, which the manager's friends also hold.
    EXPECT_EQ(manager->getFriendsGame().find("1003")->first_name, "Léa");
    EXPECT_EQ(found.find("1003")->pic_square, "http://pictures/pictures/1003.png");
    // An empty address means that the user is known to have no picture, an unset one that nothing
    // is known about the user.
    EXPECT_EQ(found.find("1012")->pic_square, "");
    EXPECT_FALSE(found.find("999")->pic_square);

    // Three users come back but only 999 is asked for: 1003 and 1012 are already filled in, and an
    // empty picture address counts as filled.
    EXPECT_EQ(lookUp({"1003", "1012", "999"}).size(), 3U);
    EXPECT_EQ(network->journal().back(), "GET /fql SELECT uid,first_name,pic_square FROM user WHERE uid IN (999)");
}

// Whatever else hears of the end of a look-up, or of its answer, may throw: the users still arrive, as ghosts when
// the answer itself was not taken.
TEST_F(RequestsTest, ALookupEndsWhateverHearsOfItThrows) {
    // The failing work throws outside the test's own calls; without this permission those errors
    // would count against the test.
    allowUncaughtErrors();
    logIn();
    const struct {
        std::string failingWork;
        std::string uid;
        std::string name;
    } cases[] = {{"task", "1003", ""}, {std::string(FacebookMgrEvent::COMPLETE), "1004", "Malik"}};
    for (const auto& [failingWork, uid, name] : cases) {
        SCOPED_TRACE(failingWork);
        // Lasts for one round. Each round uses another id, because a user who has been filled in
        // is not asked for again.
        const support::FailingWork failing{failingWork};
        const FacebookUserMap found = lookUp({uid});
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found.find(uid)->first_name, name);
    }
}

TEST_F(RequestsTest, OnADeviceAGraphObjectIsFoundByItsId) {
    logIn();
    manager->addEventListener(FacebookMgrEvent::ON_GET_API, this,
                              [this](FacebookMgrEvent& event) { results.push_back(*event.get<Value>()); });
    manager->getApiProfileById("1003");
    manager->getApiProfileById("999");
    settle();
    EXPECT_EQ(results.at(0)["first_name"], "Léa");
    // An unknown id is still answered, with null, so the results keep the order of the calls.
    EXPECT_TRUE(results.at(1).isNull());
}

TEST_F(RequestsTest, AnIdThatCouldChangeAQueryIsNeverSent) {
    logIn();
    const auto sentBefore = network->journal().size();
    // Put into a condition such as uid IN (999), this text would close the bracket early and give
    // uid IN (1) OR (1=1), which holds for every user.
    const std::string hostile = "1) OR (1=1";
    EXPECT_FALSE(lookUp({hostile}).find(hostile)->pic_square);
    manager->getApiProfileById("../me");
    manager->getPicturesApi(hostile, true);
    manager->askPublishStreamToFriendByID(FacebookStream({}), "me/feed?x=");
    manager->removeRequest(hostile);
    manager->getAlbumIdByPhotoId("' OR '", keepResult());
    manager->getAlbumUrlByObjectId(hostile, keepResult());
    manager->getLikesOnObject(hostile, keepResult());
    manager->inviteUnregisteredFriend(hostile, "Viens !", keepResult());
    settle();
    EXPECT_EQ(network->journal().size(), sentBefore);
    // The last four calls have a callback, and each is answered with null although nothing was
    // sent. A caller can therefore wait for its answer in any case.
    EXPECT_EQ(results, std::vector<Value>(4));
}

TEST_F(RequestsTest, OverlappingCallsEachGetTheirOwnAnswerOrTimeOut) {
    logIn();
    // Starts as a text so that an answer of null can be told from no answer at all.
    Value silent = "unanswered";
    network->setBehaviour(Behaviour::StaySilent);
    manager->getLikes({"5"}, {this, [&](const Value& result, const std::string&) { silent = result; }});
    // The behaviour applies to the calls made while it is set: the first stays unanswered although
    // the next two are answered.
    network->setBehaviour(Behaviour::Answer);
    manager->getLikes({"6"}, keepResult());
    manager->requestNewFacebookPublishPermissions("publish_actions", keepResult());
    advance(15'000);
    EXPECT_THAT(results,
                ElementsAre(Value::list({Value::map({{"name", "6"}, {"fql_result_set", Value::list()}})}), true));
    EXPECT_EQ(silent, "unanswered");
    advance(1000);
    EXPECT_TRUE(silent.isNull());

    network->setBehaviour(Behaviour::Refuse);
    // A refused request for permissions is told as DIALOG_CLOSE, here without a callback to hear
    // of it.
    manager->requestNewFacebookPublishPermissions("publish_actions", {});
    settle();
    EXPECT_THAT(heard, ElementsAre("DIALOG_CLOSE"));
}

TEST_F(RequestsTest, AnInvitationLeavesOutPlayersAndIsDeletedByItsRecipient) {
    logIn();
    person->reply.uids = {"1008", "1010"};
    manager->inviteUnregisteredFriends("Viens !", keepResult(), "Invitation");
    settle();
    // Of the 11 friends the 6 who play are left out, which leaves 1008 to 1012.
    EXPECT_EQ(person->asked.back().choices.size(), 5U);
    EXPECT_EQ(results.at(0)["to"], Value::list({"1008", "1010"}));
    EXPECT_TRUE(results[0]["request"].toBool());

    person->reply.confirmed = false;
    manager->inviteUnregisteredFriend("1009", "Viens !", keepResult());
    settle();
    EXPECT_EQ(person->asked.back().choices.at(0).name, "Margot");
    // A declined invitation also calls back, and the absence of "request" is what tells it from a
    // sent one.
    EXPECT_FALSE(results.at(1).has("request"));

    // Requests went to 1008 and 1010. Acting as 1008, the deletion may take only the one addressed
    // to that user, so the one to 1010 remains.
    network->setCurrentUser("1008");
    manager->deleteAllRequest();
    settle();
    ASSERT_EQ(network->requests().size(), 1U);
    EXPECT_EQ(network->requests()[0]["recipient_uid"], "1010");
}

TEST_F(RequestsTest, OnADeviceTheNetworksScreenKeepsTheGameInactiveForAsLongAsItAsks) {
    const auto isActive = [] { return EventLoop::getInstance().isActive(); };
    logIn(Device::Android);
    person->takesTime = true;
    manager->inviteUnregisteredFriends("Viens !", keepResult(), "Invitation");
    settle();
    EXPECT_FALSE(isActive());
    manager->openFeedDialog(FacebookStream({.attachmentTitle = "Bravo"}));
    settle();
    // The new question ends the one still open, whose callback must run instead of waiting for
    // ever.
    EXPECT_EQ(results.size(), 1U) << "the invitation was cancelled";
    EXPECT_FALSE(isActive()) << "by the question that took its place";
    manager->logout();
    // No time passes after the logout, so the application has to be active again by the time the
    // call returns.
    EXPECT_TRUE(isActive()) << "the logout took the question away";
}

TEST_F(RequestsTest, RecipientsGivenOneByOneBecomeAList) {
    start(Device::Ios);
    // The network is kept silent so that the test can send the dialog's answer itself, in the form
    // where recipients come under the keys to[0] and to[1].
    network->setBehaviour(Behaviour::StaySilent);
    manager->login();
    manager->requestFriends("Cadeau", {}, std::nullopt, keepResult());
    const Value data = Value::map({{"request", "9"}, {"to[0]", "1002"}, {"to[1]", "1003"}});
    SocialServices::getInstance().extension()->dispatchEvent(SocialEvent(SocialEvent::DIALOG_FINISHED, 1, data));
    EXPECT_EQ(results.at(0)["to"], Value::list({"1002", "1003"}));
}

TEST_F(RequestsTest, TheWebVariantUsesTheSdksAndThePagesDialogs) {
    install(Device::Desktop);
    manager->initDestktop("77", false);
    manager->login();
    settle();
    person->reply.uids = {"1003"};
    manager->requestFriend("1003", "gift", "Cadeau", keepResult());
    manager->requestFriendsByJS("gift", "Cadeau", FacebookMgr::Ids{"1002"});
    manager->openFeedDialog(FacebookStream({.attachmentTitle = "Bravo"}), "1002");
    manager->uploadPicture(Bitmap(2, 2), "Ma ferme", "farm.png", {{{"1002", {10.5, 20.4}}}});
    manager->openOffers(keepResult());
    settle();
    EXPECT_THAT(results, ElementsAre(testing::Truly([](const Value& sent) { return sent.has("request"); }), Value()));
    // The third question, after the login and the single request. The id given to the call is left
    // out, so 11 friends become 10 choices.
    EXPECT_EQ(person->asked.at(2).choices.size(), 10U);
    EXPECT_EQ(network->posts().at(0)["to"], "1002");
    // Tag positions are rounded to whole numbers: 10.5 becomes 11 and 20.4 becomes 20.
    EXPECT_EQ(network->posts().at(1)["tags"], R"([{tag_uid:"1002","x":"11","y":"20"}])");
}

TEST_F(RequestsTest, APictureBatchReportsEachObjectAndThenAll) {
    logIn();
    support::FakeWeb::install()->serve("http://pictures/pictures/1002.png", Bitmap(2, 2).encodePng());
    std::vector<std::string> ready;
    FacebookPictureMap all;
    manager->addEventListener(FacebookMgrEvent::ON_READY_PICTURE, this, [&](FacebookMgrEvent& event) {
        // The event carries either a user or the profile of another object; asking for the type
        // that it does not hold gives null.
        const auto* user = event.get<FacebookUserPtr>();
        ready.push_back(user ? (*user)->first_name : (*event.get<FacebookProfileApiPtr>())->getNameApi());
    });
    manager->addEventListener(FacebookMgrEvent::ON_GET_PICTURES, this,
                              [&](FacebookMgrEvent& event) { all = *event.get<FacebookPictureMap>(); });
    manager->getPicturesProfiles({"1002", "1012"});
    stepFrames(2);
    EXPECT_TRUE(all.contains("http://pictures/pictures/1002.png"));
    manager->getPicturesApi("77", false);
    stepFrames(2);
    // Only one picture is served, yet both users are reported: an object without a picture must
    // not hold up its batch.
    EXPECT_THAT(ready, ElementsAre("Basile", "Hugo", "Application locale"));
}

TEST_F(RequestsTest, AReplacedPictureBatchLoadsOnUnheard) {
    logIn();
    // The look-up comes first because the loop below needs both picture addresses to be known.
    const FacebookUserMap users = lookUp({"1002", "1003"});
    const auto web = support::FakeWeb::install();
    for (const auto& user : users.users()) web->serve(*user->pic_square, Bitmap(2, 2).encodePng());
    manager->addEventListener(FacebookMgrEvent::ON_READY_PICTURE, this, [this](FacebookMgrEvent& event) {
        heard.push_back((*event.get<FacebookUserPtr>())->uid);
    });
    manager->getPicturesProfiles({"1002"});
    // The second batch takes the place of the first, which is no longer reported. Its picture
    // still loads and can be found under its address afterwards.
    manager->getPicturesProfiles({"1003"});
    stepFrames(2);
    EXPECT_THAT(heard, ElementsAre("1003"));
    EXPECT_TRUE(VlemLoader::getContent(*users.find("1002")->pic_square));
}

}  // namespace
}  // namespace ostrel
