/*
 * Plays a social network in memory: it reads a cast of users from a file, answers graph paths and
 * queries from tables, and asks the person through SocialDialogs before a login, a request or a
 * post. Calls that take a Reply, except `logout`, pass through `serve`, which delays the work,
 * applies the chosen behaviour and turns a thrown Refusal into an answer. Work that needs the
 * person goes on to `ask`, which keeps one question open at a time until `closeQuestion`. The
 * current user and the requests are saved at each change and read back at construction, while
 * posts and the journal last for one run.
 */
#include "platform/services/LocalNetwork.h"

#include <algorithm>

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/services/LocalExtension.h"
#include "platform/services/LocalWebSdk.h"
#include "platform/services/SocialQuery.h"
#include "platform/services/SocialServices.h"

namespace platform {
namespace {

using Status = LocalNetwork::Answer::Status;

/// What the network gives for a user without a picture.
constexpr std::string_view DEFAULT_PICTURE = "silhouette.php";
constexpr int RANDOM_ID_RANGE = 1'000'000'000;

Path stateFile() {
    return Environment::getInstance().storageFolder / "social/network.json";
}

std::string newId() {
    // The random part is padded to nine digits: a draw of 42 is appended as 000000042.
    return fmt::format("{}{:09}", epochTime() / 1000, Random::getInstance().below(RANDOM_ID_RANGE));
}

/// Callers look for anything but a Boolean under "data".
Value graphAnswer(Value result) {
    return Value::map({{"data", std::move(result)}});
}

bool onDevice() {
    return Environment::getInstance().device != Device::Desktop;
}

std::string_view nameOf(GraphMethod method) {
    if (method == GraphMethod::Get) return "GET";
    return method == GraphMethod::Post ? "POST" : "DELETE";
}

}  // namespace

LocalNetwork& LocalNetwork::install(const Path& usersFile, const std::string& picturesUrl,
                                    std::shared_ptr<SocialDialogs> dialogs) {
    // The network comes first because the three faces made below hold it.
    const auto network = create<LocalNetwork>(usersFile, picturesUrl, std::move(dialogs));
    const auto webSdk = create<LocalWebSdk>(network);
    SocialServices::getInstance().provide(onDevice() ? create<LocalExtension>(network) : nullptr, webSdk,
                                          create<LocalHostPage>(network, webSdk));
    return installSingleton<LocalNetwork>(network);
}

LocalNetwork::LocalNetwork(const Path& usersFile, const std::string& picturesUrl,
                           std::shared_ptr<SocialDialogs> dialogs)
    : _dialogs(std::move(dialogs)), _cast(parseJson(readFile(usersFile), usersFile.string())), _token(newId()) {
    if (!_cast["users"].isList()) throw Error("{}: \"users\" is not a list", usersFile.string());
    // Each user is copied, so the added picture and locale appear in `_users` and the "user"
    // table, while `_cast` stays as the file has it.
    for (Value user : _cast["users"].asList()) {
        // Checked once here, because `findUser` and `otherUsers` call `asText` on every uid.
        if (!user["uid"].isText()) throw Error("{}: a user has no \"uid\"", usersFile.string());
        user.set("pic_square", picturesUrl + (user.has("picture") ? user["picture"] : DEFAULT_PICTURE).toText());
        user.set("locale", "fr_FR");
        _users.push_back(std::move(user));
    }
    // Must follow the filling of `_users`: a remembered user is kept only if `findUser` finds
    // them.
    load();
}

// Takes a uid of the cast, or the empty text for nobody. `load` forgets a saved user whom the cast
// doesn't have.
void LocalNetwork::setCurrentUser(std::string uid) {
    _currentUser = std::move(uid);
    save();
}

void LocalNetwork::login(Reply reply) {
    serve(reply, [this, reply] {
        if (!_currentUser.empty()) return reply({});
        ask({SocialQuestion::Kind::Login, "Connexion", "Qui es-tu ?", otherUsers()}, reply,
            [this](const SocialReply& chosen) {
                // A confirmed login must name a user, as `at` throws on an empty list.
                setCurrentUser(chosen.uids.at(0));
                return Value();
            });
    });
}

void LocalNetwork::logout(Reply reply) {
    // Logout doesn't pass through `serve`, so latency, Refuse and Cancel don't touch it. Only
    // StaySilent does, and then the user stays logged in.
    if (_behaviour == Behaviour::StaySilent) return;
    _dialogs->dismiss();
    // Does nothing when no question is open, since the number is then 0.
    closeQuestion(_openQuestion);
    setCurrentUser({});
    // Posted rather than called, so that the reply comes in a later turn here too.
    EventLoop::getInstance().post({reply.owner().orElse(this), [reply] { reply({}); }});
}

void LocalNetwork::grantPermissions(Reply reply) {
    serve(reply, [this, reply] {
        requireLogin();
        reply({.data = true});
    });
}

void LocalNetwork::graph(GraphMethod method, const std::string& path, const Value& parameters, Reply reply) {
    // Written at once, before the delay and the behaviour apply, so refused and unanswered calls
    // are listed as well. `trim` drops the space left at the end when there is no "q".
    _journal.emplace_back(trim(fmt::format("{} {} {}", nameOf(method), path, parameters["q"].toText())));
    serve(reply, [=, this] {
        // A POST is kept as a post whatever its path. A DELETE answers with a bare true, not
        // wrapped under "data".
        switch (method) {
            case GraphMethod::Get: return reply({.data = graphAnswer(get(path, parameters))});
            case GraphMethod::Post: return reply({.data = graphAnswer(addPost(parameters))});
            case GraphMethod::Delete: return reply({.data = removeRequest(path)});
        }
    });
}

void LocalNetwork::sendRequest(const SocialRequestDialog& dialog, Reply reply) {
    serve(reply, [=, this] {
        requireLogin();
        const Value excluded = parseJson(dialog.excludeIds, "the excluded users");
        std::vector<SocialChoice> choices = otherUsers();
        // A fixed recipient wins over the exclusions: with `to` set to "12" only user 12 stays,
        // even if the excluded list names them.
        std::erase_if(choices, [&](const SocialChoice& choice) {
            if (!dialog.to.empty()) return choice.uid != dialog.to;
            return excluded.isList() && std::ranges::count(excluded.asList(), Value(choice.uid)) > 0;
        });
        ask({SocialQuestion::Kind::Request, dialog.title, dialog.message, choices, !dialog.to.empty()}, reply,
            [this](const SocialReply& chosen) { return addRequests(chosen.uids); });
    });
}

void LocalNetwork::publish(const Value& post, Reply reply) {
    serve(reply, [=, this] {
        requireLogin();
        // Quotes may arrive as character references: "L&#39;as" is shown as "L'as". The post that
        // is stored keeps the text as it came.
        const std::string title = replaceAll(replaceAll(post["name"].toText(), "&#39;", "'"), "&#34;", "\"");
        const std::string text = post[post["description"].toBool() ? "description" : "link"].toText();
        ask({SocialQuestion::Kind::Feed, title, text}, reply,
            [this, post](const SocialReply&) { return addPost(post); });
    });
}

void LocalNetwork::refuse(std::string reason, Reply reply) {
    // The behaviour still comes first: under Cancel the caller hears "cancelled" and not `reason`.
    serve(reply, [reply, reason] { reply({Status::Refused, {}, reason}); });
}

void LocalNetwork::serve(const Reply& reply, std::function<void()> work) {
    // The behaviour is copied when the call is made, so a later `setBehaviour` doesn't change
    // calls that are already waiting.
    const auto treat = [reply, work = std::move(work), behaviour = _behaviour] {
        switch (behaviour) {
            case Behaviour::StaySilent: return;
            case Behaviour::Refuse: return reply({Status::Refused, {}, "refused by the local network"});
            case Behaviour::Cancel: return reply({Status::Cancelled, {}, "cancelled"});
            case Behaviour::Answer: break;
        }
        try {
            // Work has to throw its Refusal before it replies, or the asker would get two answers.
            work();
        } catch (const Refusal& refusal) {
            reply({Status::Refused, {}, refusal.what()});
        }
    };
    // As the asker's own task, so that if it throws the asker hears of it (see Object::onOwnWorkFailed).
    EventLoop::getInstance().postAfter(_latency, {reply.owner().orElse(this), [self = Owner(this), treat] {
                                                      // The task belongs to the asker and can outlast the
                                                      // network, whose members the work uses.
                                                      if (self.alive()) treat();
                                                  }});
}

// A question asked while another is open cancels that one, whose reply then finds itself no longer open.
void LocalNetwork::ask(const SocialQuestion& question, const Reply& reply,
                       std::function<Value(const SocialReply&)> onConfirm) {
    // Set before the dialog is shown, because the answer may come inside that call. For question
    // 3, an instant answer puts `_openQuestion` back to 0, which no longer equals 3, so the
    // application isn't made inactive below. A late answer to question 2 leaves question 3 open.
    const std::uint64_t number = _openQuestion = ++_questionsAsked;
    _dialogs->ask(question, {this, [this, number, reply, onConfirm = std::move(onConfirm)](const SocialReply& chosen) {
                                 // Closed before any reply, so that on a device the application is
                                 // active again when the asker hears the answer.
                                 closeQuestion(number);
                                 if (!chosen.confirmed) return reply({Status::Cancelled, {}, "cancelled"});
                                 // `onConfirm` makes the change, such as the login, before the
                                 // asker is told of it.
                                 reply({.data = onConfirm(chosen)});
                             }});
    // A person who answers at once never leaves the application.
    if (_openQuestion == number && onDevice()) EventLoop::getInstance().setActive(false);
}

void LocalNetwork::closeQuestion(std::uint64_t number) {
    if (number == 0 || number != _openQuestion) return;
    _openQuestion = 0;
    if (onDevice()) EventLoop::getInstance().setActive(true);
}

Value LocalNetwork::get(const std::string& path, const Value& parameters) const {
    if (path == "/fql") return query(parameters["q"]);
    if (path == "/me/friends") {
        requireLogin();
        Value friends = Value::list();
        for (const SocialChoice& user : otherUsers()) friends.push(Value::map({{"id", user.uid}, {"name", user.name}}));
        return friends;
    }
    // Tables are tried in this order, so an id shared by a user and a page gives the user. The
    // path is a slash and the id: "/12" finds the row whose key is 12.
    for (const auto& [name, key] : {std::pair{"user", "uid"}, {"page", "page_id"}, {"application", "app_id"}}) {
        for (const Value& row : table(name)) {
            if (path == "/" + row[key].toText()) return row;
        }
    }
    throw Refusal("unknown graph path {}", path);
}

Value LocalNetwork::query(const Value& text) const {
    // A map holds several named queries. {"a": q1, "b": q2} gives a list of two maps, each with
    // its "name" and its rows under "fql_result_set".
    if (!text.isMap()) {
        return runSocialQuery(text.toText(), _currentUser, [this](std::string_view name) { return table(name); });
    }
    Value results = Value::list();
    for (const auto& [name, each] : text.asMap()) {
        results.push(Value::map({{"name", name}, {"fql_result_set", query(each)}}));
    }
    return results;
}

// Gives copies, so a query can't alter the network's state. A name that is neither known here nor
// a list in the cast gives no rows.
Value::List LocalNetwork::table(std::string_view name) const {
    if (name == "user") return _users;
    if (name == "apprequest") return _requests;
    if (name == "application") {
        return {Value::map({{"app_id", _applicationId}, {"display_name", "Application locale"}, {"logo_url", ""}})};
    }
    Value::List rows;
    // Rows run one way only, from the current user to each other user. A "friend" list in the
    // cast's file replaces them.
    if (name == "friend") {
        for (const SocialChoice& user : otherUsers()) {
            rows.push_back(Value::map({{"uid1", _currentUser}, {"uid2", user.uid}}));
        }
    }
    // Pages, albums, likes and the rest are whatever the cast's file lists under that name.
    return _cast[name].isList() ? _cast[name].asList() : rows;
}

Value LocalNetwork::addPost(Value post) {
    requireLogin();
    _posts.push_back(std::move(post));
    // The id is made for the answer alone and isn't stored in the post.
    return Value::map({{"id", newId()}});
}

// One sending shares one id, and each recipient gets a request of their own: id 5 sent to 12 and
// 34 stores "5_12" and "5_34", and the answer names request 5.
Value LocalNetwork::addRequests(const std::vector<std::string>& recipients) {
    const std::string id = newId();
    for (const std::string& uid : recipients) {
        _requests.push_back(
            Value::map({{"request_id", id + "_" + uid}, {"recipient_uid", uid}, {"app_id", _applicationId}}));
    }
    save();
    return Value::map({{"request", id}, {"to", Value::listOf(recipients)}});
}

Value LocalNetwork::removeRequest(const std::string& path) {
    // The path must be the full "request_id" without a leading slash, as in "5_12". Only its
    // recipient can delete a request; for anyone else it counts as unknown.
    const auto removed = std::erase_if(_requests, [&](const Value& request) {
        return request["request_id"].toText() == path && request["recipient_uid"].toText() == _currentUser;
    });
    if (removed == 0) throw Refusal("unknown request {}", path);
    save();
    return true;
}

// Null when nobody has this uid. The pointer leads into `_users`, which is filled only by the
// constructor.
const Value* LocalNetwork::findUser(std::string_view uid) const {
    const auto found = std::ranges::find_if(_users, [&](const Value& user) { return user["uid"].asText() == uid; });
    return found == _users.end() ? nullptr : &*found;
}

std::vector<SocialChoice> LocalNetwork::otherUsers() const {
    std::vector<SocialChoice> others;
    for (const Value& user : _users) {
        // While nobody is logged in `_currentUser` is empty, so the whole cast is listed, as the
        // login question needs.
        if (user["uid"].asText() != _currentUser) others.push_back({user["uid"].asText(), user["first_name"].toText()});
    }
    return others;
}

void LocalNetwork::requireLogin() const {
    // Call it from work run by `serve`, which catches the Refusal and answers the asker with it.
    if (_currentUser.empty()) throw Refusal("nobody is logged in");
}

void LocalNetwork::load() {
    // No file yet means a first start: nobody is logged in and no request is pending.
    if (!std::filesystem::exists(stateFile())) return;
    try {
        const Value state = parseJson(readFile(stateFile()));
        _requests = state["requests"].asList();
        // If the cast has lost the saved user, nobody is logged in, but the requests read above
        // are kept.
        if (findUser(state["user"].toText())) _currentUser = state["user"].toText();
    } catch (const Error& error) {
        log::error("{} is ignored: {}", stateFile().string(), error.what());
    }
}

void LocalNetwork::save() const {
    // Rewrites the whole state, so each change to the user or the requests must be followed by a
    // call to `save`.
    writeFile(stateFile(), toJson(Value::map({{"user", _currentUser}, {"requests", _requests}})));
}

}  // namespace platform
