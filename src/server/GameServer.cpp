/*
 * Turns an HTTP request into a response, either a picture from the data folder or the answer to
 * one remoting call. Checks that need no database run first in prepare, which hands back a
 * function that does the rest later. That function goes from the packet to its envelope to the
 * method, and each layer passes the next a callback that wraps and encodes the payload. The
 * callback runs inside the transaction, so the bytes exist before it ends. Threads share one
 * database connection through a mutex held for one attempt at a time.
 */
#include "server/GameServer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"
#include "server/Calendar.h"
#include "server/HttpStatus.h"
#include "server/Methods.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace server {

namespace {

using namespace http;

/// How often a call tries again for the lock of the database that another program holds.
constexpr std::chrono::milliseconds BUSY_RETRY_INTERVAL{10};

using Access = Database::Access;

struct Method {
    std::string_view name;
    Value (*run)(Call&);
    Access access = Access::Write;
    bool isCheat = false;
};

using Names = RemoteClientMethods;

// An entry without an access gets Write, so a new method left unmarked is treated as one that
// changes the database. Both accessOf and runMethod look names up here, so they agree on the
// access of a call.
constexpr Method METHODS[] = {
    {Names::INIT, methods::init},
    {Names::UPDATE, methods::update},
    {Names::GET_GIFTS, methods::getGifts},
    {Names::ACCEPT_RULES, methods::acceptRules},
    {Names::BUY_ITEM, methods::buyItem},
    {Names::FIELD_ASK_NEXT_STEP, methods::fieldAskNextStep},
    {Names::START_MISSION, methods::startMission},
    {Names::GIVE_UP_MISSION, methods::giveUpMission},
    {Names::DISPLAY_MISSION, methods::displayMission},
    {Names::GET_QUIZ, methods::getQuiz},
    {Names::QUIZ_ANSWERS, methods::answerQuiz},
    {Names::CODE_PROMO, methods::codePromo},
    {Names::DISPLAY_SUCCESS, methods::displaySuccess},
    {Names::DIRECT_ACHIEVEMENT_UNLOCK, methods::directAchievementUnlock},
    {Names::FRIENDS_GAME, methods::friendsGame, Access::Read},
    {Names::GET_XP_FRIENDS_BY_ID, methods::getXpFriendsById, Access::Read},
    {Names::GET_PROFILE, methods::getProfile, Access::Read},
    {Names::REGISTER_GIFTS, methods::registerGifts},
    {Names::USE_GIFT, methods::useGift},
    {Names::CHEAT_JUMP_TIME, methods::cheatJumpTime, Access::Write, true},
};

// The first "uid=" parameter wins, and a query without one gives an empty text. Splitting comes
// before decoding, so an encoded "%26" in the value does not cut it short: "lang=fr&uid=1001"
// gives "1001".
std::string uidOf(std::string_view query) {
    constexpr std::string_view KEY = "uid=";
    for (const std::string& parameter : split(query, "&")) {
        if (parameter.starts_with(KEY)) return urlDecode(parameter.substr(KEY.size()));
    }
    return {};
}

ServerTime secondsOf(const Clock& clock) {
    return saturate(clock.epoch() / SECOND);
}

/// An answer's target is the call's return address and a suffix, held in the same 16-bit length.
bool canBeAnswered(const RemotingMessage& call) {
    constexpr std::size_t MAX_TARGET_SIZE = std::numeric_limits<std::uint16_t>::max();
    // Results and faults add different suffixes, so the longer of the two targets decides. Empty
    // contents will do, as just the targets are measured.
    return std::max(call.result({}).target.size(), call.fault({}, {}).target.size()) <= MAX_TARGET_SIZE;
}

/// Read for what is refused before it reaches the database.
Access accessOf(const RemotingMessage& call) {
    // These shapes get a fault from answerPacket, which opens no transaction for them.
    if (!call.body.isList() || call.body.size() != 1) return Access::Read;
    const Value& name = call.body[0]["method"];
    if (!name.isText()) return Access::Read;
    const auto* method = std::ranges::find(METHODS, name.asText(), &Method::name);
    return method == std::end(METHODS) ? Access::Read : method->access;
}

/// Media types are compared without case and without their parameters, as in "application/x-amf; charset=binary".
bool isRemotingType(std::string_view contentType) {
    return toLowerCase(trim(contentType.substr(0, contentType.find(';')))) == RemotingPacket::CONTENT_TYPE;
}

// The response is held by value and copied out at each call, so the function does not depend on
// the request. The access stays Read, as nothing here waits for the database.
PreparedRequest answered(HttpResponse response) {
    return {.answer = [response = std::move(response)] { return response; }};
}

// The error's own text goes to the log, while the client gets a fixed message.
HttpResponse failure(const std::string& url, const std::exception& error) {
    log::error("{} failed: {}", url, error.what());
    return {INTERNAL_SERVER_ERROR, "the server could not answer"};
}

}  // namespace

GameServer::GameServer(ServerOptions options, std::shared_ptr<const Clock> clock)
    : _options(std::move(options)),
      _clock(std::move(clock)),
      _data(std::make_unique<ServerData>(_options.dataFolder, _options.lite)),
      _database(std::make_unique<Database>(_options.databaseFile)) {
    // The constructor waits for a lock held by another program just as a call does, and throws
    // when the wait runs out.
    inTransaction(Access::Write, [this] { AccountStore(*_database, *_data).addResidents(secondsOf(*_clock)); });
}

// Defined here because the header merely declares ServerData, and a unique_ptr needs the complete
// type to delete it.
GameServer::~GameServer() = default;

PreparedRequest GameServer::prepare(const HttpRequest& request) {
    try {
        // Without a '?' the search gives npos, which is cut down to the size, so the whole address
        // is the path. For "/gateway?uid=1001" this is 8 and the query starts at 9; for "/gateway"
        // both are 8 and the query is empty.
        const std::size_t queryStart = std::min(request.url.find('?'), request.url.size());
        // Decoded after the cut, so that an encoded '?' stays part of the path.
        const std::string path = urlDecode(request.url.substr(0, queryStart));
        if (path != GATEWAY_PATH) return answered(request.body ? HttpResponse{NOT_FOUND} : servePicture(path));
        return prepareGateway(uidOf(request.url.substr(std::min(queryStart + 1, request.url.size()))), request);
    } catch (const std::exception& error) {
        return answered(failure(request.url, error));
    }
}

/// Pictures only: the same folder holds the codes and the answers of the quizzes.
HttpResponse GameServer::servePicture(const std::string& path) const {
    // The system ends a file name at its first zero byte, so a path with one could pass the ".png"
    // test and yet open a file of another name.
    if (!path.starts_with('/') || !path.ends_with(".png") || path.find('\0') != std::string::npos) return {NOT_FOUND};
    const auto file = pathInside(_options.dataFolder, path.substr(1));
    // With an error code the check does not throw: a file that cannot be examined counts as not
    // found.
    std::error_code ignored;
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) return {NOT_FOUND};
    return {HttpResponse::OK, readFile(*file)};
}

PreparedRequest GameServer::prepareGateway(const std::string& uid, const HttpRequest& request) {
    if (!request.body) return answered({METHOD_NOT_ALLOWED, "the gateway takes POST requests"});
    if (request.body->size() > MAX_BODY_SIZE) return answered({PAYLOAD_TOO_LARGE});
    // A web page cannot send this type to another origin unasked, so pages open in a browser cannot play.
    if (!isRemotingType(request.contentType)) return answered({UNSUPPORTED_MEDIA_TYPE});
    // Shared, so that copies of the answer function use the one decoded packet.
    auto calls = std::make_shared<RemotingPacket>();
    try {
        *calls = RemotingPacket::decode(*request.body);
    } catch (const Error& error) {
        return answered({BAD_REQUEST, error.what()});
    }
    if (calls->messages.size() != 1) return answered({BAD_REQUEST, "a packet must hold one call"});
    if (!canBeAnswered(calls->messages.front())) {
        return answered({BAD_REQUEST, "the call's return address is too long"});
    }
    // The function may run after the request is gone, so it keeps its own uid and address. It also
    // keeps `this`, so the server must outlive it. It needs its own catch, since prepare's has
    // been left by then.
    return {.access = accessOf(calls->messages.front()), .answer = [this, uid, calls, url = request.url] {
                try {
                    return HttpResponse{HttpResponse::OK, answerPacket(uid, *calls)};
                } catch (const std::exception& error) {
                    return failure(url, error);
                }
            }};
}

/// The answer is encoded before the call's changes are committed, so that none is kept unless its answer is sent.
std::string GameServer::answerPacket(const std::string& uid, const RemotingPacket& packet) {
    // There is a first message because prepareGateway refuses packets that do not hold exactly
    // one.
    const RemotingMessage& message = packet.messages.front();
    const auto encode = [&](RemotingMessage answer) {
        return RemotingPacket{.version = packet.version, .messages = {std::move(answer)}}.encode();
    };
    if (message.target != Names::SERVICE) return encode(message.fault("Server.UnknownService", "unknown service"));
    if (!message.body.isList() || message.body.size() != 1 || !message.body[0]["id"].isNumber()) {
        return encode(message.fault("Server.BadEnvelope", "the service takes one envelope"));
    }
    try {
        // Refusals by the game's rules are answered further in as ordinary results; what arrives
        // in the catch below is any other failure, and becomes a fault.
        return answerEnvelope(uid, message.body[0],
                              [&](const Value& answer) { return encode(message.result(answer)); });
    } catch (const std::exception& error) {
        log::error("call of player {} failed: {}", uid, error.what());
        return encode(message.fault("Server.Failure", "the server could not complete the call"));
    }
}

std::string GameServer::answerEnvelope(const std::string& uid, const Value& envelope, const Seal& seal) {
    // A null version is none, as an absent one is.
    const Value& version = envelope["version_server"];
    const bool sameVersion = version.isNull() || version == VERSION;
    Value answer = Value::map({{"id", envelope["id"]},
                               {"version_server", VERSION},
                               {"critical_issue_status", false},
                               {"secure_check", true},
                               {"version_client_check", true},
                               {"version_server_check", sameVersion},
                               {"time_check", true}});
    const auto withResponse = [&](const Value& response) {
        answer.set("response", response);
        return seal(answer);
    };
    // On another version the method is not run, and the record goes out without a "response".
    if (!sameVersion) return seal(answer);
    try {
        return runMethod(uid, envelope, withResponse);
    } catch (const Refusal& refusal) {
        log::info("refused {}: {}", envelope["method"].toText(), refusal.what());
        // Must come before withResponse, which encodes the record as it stands.
        if (dynamic_cast<const TimeRefusal*>(&refusal)) answer.set("time_check", false);
        return withResponse(Value::map({{"error", refusal.what()}}));
    }
}

std::string GameServer::runMethod(const std::string& uid, const Value& envelope, const Seal& seal) {
    const std::string& name = Arguments(envelope["method"], "method").id();
    const auto* method = std::ranges::find(METHODS, name, &Method::name);
    // Unknown and forbidden methods are refused before a transaction is opened.
    if (method == std::end(METHODS)) throw Refusal("unknown method \"{}\"", name);
    if (method->isCheat && !_options.allowCheats) throw Refusal("{} needs a server started with --allow-cheats", name);

    const Value player(uid);
    const std::string& caller = Arguments(player, "uid").id();
    std::string answer;
    // The work may run again when the database is busy, so each attempt builds a new Call with the
    // current time and overwrites `answer`. A method that throws skips both the save and the
    // encoding.
    inTransaction(method->access, [&] {
        Call call(caller, envelope["args"], secondsOf(*_clock), *_data, *_database);
        const Value payload = method->run(call);
        call.save();
        answer = seal(payload);
    });
    return answer;
}

// The mutex is not recursive, so `work` must not call this method again.
void GameServer::inTransaction(Access access, const std::function<void()>& work) {
    // A wait of 5000 ms gives 500 attempts with 499 pauses between them; a wait under 10 ms still
    // gives one attempt.
    const std::int64_t attempts = std::max<std::int64_t>(1, _options.databaseWait / BUSY_RETRY_INTERVAL.count());
    for (std::int64_t attempt = 1;; ++attempt) {
        {
            // The inner block ends before the pause, which frees the connection for other threads
            // meanwhile.
            const std::scoped_lock connection(_connectionInUse);
            try {
                return _database->transaction(work, access);
            } catch (const DatabaseBusy&) {
                if (attempt >= attempts) throw;
            }
        }
        std::this_thread::sleep_for(BUSY_RETRY_INTERVAL);
    }
}

}  // namespace server
