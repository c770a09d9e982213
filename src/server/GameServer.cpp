#include "server/GameServer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/net/RemotingPacket.h"
#include "server/Calendar.h"
#include "server/Methods.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/net/RemoteClientMethods.h"

namespace server {

namespace {

constexpr int BAD_REQUEST = 400;
constexpr int NOT_FOUND = 404;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int PAYLOAD_TOO_LARGE = 413;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

struct Method {
    std::string_view name;
    Value (*run)(Call&);
    bool isCheat = false;
};

using Names = RemoteClientMethods;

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
    {Names::FRIENDS_GAME, methods::friendsGame},
    {Names::GET_XP_FRIENDS_BY_ID, methods::getXpFriendsById},
    {Names::GET_PROFILE, methods::getProfile},
    {Names::REGISTER_GIFTS, methods::registerGifts},
    {Names::USE_GIFT, methods::useGift},
    {Names::CHEAT_JUMP_TIME, methods::cheatJumpTime, true},
};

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

}  // namespace

GameServer::GameServer(ServerOptions options, std::shared_ptr<const Clock> clock)
    : _options(std::move(options)),
      _clock(std::move(clock)),
      _data(std::make_unique<ServerData>(_options.dataFolder, _options.lite)),
      _database(std::make_unique<Database>(_options.databaseFile)) {
    _database->transaction([this] { AccountStore(*_database, *_data).addResidents(secondsOf(*_clock)); });
}

GameServer::~GameServer() = default;

HttpResponse GameServer::handle(const HttpRequest& request) {
    const std::size_t queryStart = std::min(request.url.find('?'), request.url.size());
    const std::string path = urlDecode(request.url.substr(0, queryStart));
    if (path != GATEWAY_PATH) return request.body ? HttpResponse{NOT_FOUND} : servePicture(path);
    return serveGateway(uidOf(request.url.substr(std::min(queryStart + 1, request.url.size()))), request);
}

/// Pictures only: the same folder holds the codes and the answers of the quizzes.
HttpResponse GameServer::servePicture(const std::string& path) const {
    if (!path.starts_with('/') || !path.ends_with(".png") || path.find('\0') != std::string::npos) return {NOT_FOUND};
    const auto file = pathInside(_options.dataFolder, path.substr(1));
    std::error_code ignored;
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) return {NOT_FOUND};
    return {HttpResponse::OK, readFile(*file)};
}

HttpResponse GameServer::serveGateway(const std::string& uid, const HttpRequest& request) {
    if (!request.body) return {METHOD_NOT_ALLOWED, "the gateway takes POST requests"};
    if (request.body->size() > MAX_BODY_SIZE) return {PAYLOAD_TOO_LARGE};
    // A web page cannot send this type to another origin unasked, so pages open in a browser cannot play.
    if (request.contentType != RemotingPacket::CONTENT_TYPE) return {UNSUPPORTED_MEDIA_TYPE};
    RemotingPacket calls;
    try {
        calls = RemotingPacket::decode(*request.body);
    } catch (const Error& error) {
        return {BAD_REQUEST, error.what()};
    }
    if (calls.messages.size() != 1) return {BAD_REQUEST, "a packet must hold one call"};
    const RemotingPacket answer{.version = calls.version, .messages = {answerMessage(uid, calls.messages.front())}};
    return {HttpResponse::OK, answer.encode()};
}

RemotingMessage GameServer::answerMessage(const std::string& uid, const RemotingMessage& message) {
    if (message.target != RemoteClient::SERVICE) return message.fault("Server.UnknownService", "unknown service");
    if (!message.body.isList() || message.body.size() != 1 || !message.body[0]["id"].isNumber()) {
        return message.fault("Server.BadEnvelope", "the service takes one envelope");
    }
    try {
        return message.result(answerEnvelope(uid, message.body[0]));
    } catch (const std::exception& error) {
        log::error("call of player {} failed: {}", uid, error.what());
        return message.fault("Server.Failure", "the server could not complete the call");
    }
}

Value GameServer::answerEnvelope(const std::string& uid, const Value& envelope) {
    const bool sameVersion = !envelope.has("version_server") || envelope["version_server"] == VERSION;
    Value answer = Value::map({{"id", envelope["id"]},
                               {"version_server", VERSION},
                               {"critical_issue_status", false},
                               {"secure_check", true},
                               {"version_client_check", true},
                               {"version_server_check", sameVersion},
                               {"time_check", true}});
    try {
        if (sameVersion) answer.set("response", runMethod(uid, envelope));
    } catch (const Refusal& refusal) {
        log::info("refused {}: {}", envelope["method"].toText(), refusal.what());
        if (dynamic_cast<const TimeRefusal*>(&refusal)) answer.set("time_check", false);
        answer.set("response", Value::map({{"error", refusal.what()}}));
    }
    return answer;
}

Value GameServer::runMethod(const std::string& uid, const Value& envelope) {
    const std::string& name = Arguments(envelope["method"], "method").id();
    const auto* method = std::ranges::find(METHODS, name, &Method::name);
    if (method == std::end(METHODS)) throw Refusal("unknown method \"{}\"", name);
    if (method->isCheat && !_options.allowCheats) throw Refusal("{} needs a server started with --allow-cheats", name);

    Call call(Arguments(uid, "uid").id(), envelope["args"], secondsOf(*_clock), *_data, *_database);
    Value payload;
    _database->transaction([&] {
        payload = method->run(call);
        call.save();
    });
    return payload;
}

}  // namespace server
