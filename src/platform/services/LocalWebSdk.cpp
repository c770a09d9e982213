/*
 * Routes the web SDK's calls and the host page's script functions to a LocalNetwork. Both kinds of
 * query become graph calls to /fql; graph calls and dialogs consult a verdict on the token that
 * init has reached, and answers and refusals alike come back through a reply made by replyTo. The
 * page opens its dialogs through the SDK but logs in on the network directly, and then hands the
 * network's token to its script callback.
 */
#include "platform/services/LocalWebSdk.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr const char* BAD_TOKEN = "the access token is not valid";

}  // namespace

void LocalWebSdk::init(const std::string& applicationId, const std::string& accessToken) {
    _network->setApplicationId(applicationId);
    // Compared once, here. A mismatch is not reported by init itself but as an error on each later
    // call.
    _tokenRejected = accessToken != _network->accessToken();
}

void LocalWebSdk::query(const std::string& query, SocialCallback callback) {
    graph(GraphMethod::Get, "/fql", Value::map({{"q", query}}), std::move(callback));
}

void LocalWebSdk::multiQuery(const Value& queries, SocialCallback callback) {
    graph(GraphMethod::Get, "/fql", Value::map({{"q", queries}}), std::move(callback));
}

void LocalWebSdk::graph(GraphMethod method, const std::string& path, const Value& parameters, SocialCallback callback) {
    if (_tokenRejected) return _network->refuse(BAD_TOKEN, replyTo(std::move(callback)));
    _network->graph(method, path, parameters, replyTo(std::move(callback)));
}

void LocalWebSdk::dialog(const std::string& name, const Value& parameters, SocialCallback callback) {
    // Made ahead of the branches because the callback can be moved from only once.
    const auto reply = replyTo(std::move(callback));
    if (_tokenRejected) {
        _network->refuse(BAD_TOKEN, reply);
    } else if (name == "apprequests") {
        _network->sendRequest({.message = parameters["message"].toText(),
                               .to = parameters["to"].toText(),
                               .excludeIds = toJson(parameters["exclude_ids"])},
                              reply);
    } else if (name == "feed" || name == "stream.share") {
        _network->publish(parameters, reply);
    } else {
        _network->refuse("the local network has no dialog \"" + name + "\"", reply);
    }
}

// The asker's own work, when it has one: it hears if its answer throws.
LocalNetwork::Reply LocalWebSdk::replyTo(SocialCallback callback) {
    // Has to be read before the callback is moved into the lambda below. Without an owner of its
    // own, the SDK stands in.
    const Owner asker = callback.owner().orElse(this);
    return {asker, [callback = std::move(callback)](const LocalNetwork::Answer& answer) {
                // Takes off one wrapping: {data: [a, b]} gives the list, while an answer without
                // that key, such as {id: 5}, is passed on whole.
                callback(answer.data.has("data") ? answer.data["data"] : answer.data, answer.error);
            }};
}

void LocalHostPage::addCallback(const std::string& name, Callback<void(const Value&)> callback) {
    _callbacks[name] = std::move(callback);
}

void LocalHostPage::call(const std::string& function, const Value& argument) {
    if (function == "initFB") {
        _network->login({this, &LocalHostPage::onLogin});
    } else if (function == "post") {
        _sdk->dialog("feed", argument, nullptr);
    } else if (function == "inviteAll") {
        // Here the argument is the bare message, so it is wrapped under the key that dialog reads.
        // The next branch gets a ready map of parameters.
        _sdk->dialog("apprequests", Value::map({{"message", argument}}), nullptr);
    } else if (function == "inviteOneFriend" || function == "request" || function == "requestAll") {
        _sdk->dialog("apprequests", argument, nullptr);
    } else {
        log::info("the local host page ignores \"{}\"", function);
    }
}

void LocalHostPage::onLogin(const LocalNetwork::Answer& answer) {
    // Any status other than Done counts as a failed login.
    if (answer.status == LocalNetwork::Answer::Status::Done) {
        _callbacks["onFBLoginSuccess"](_network->accessToken());
    } else {
        _callbacks["onFBLoginFailed"]({});
    }
}

}  // namespace platform
