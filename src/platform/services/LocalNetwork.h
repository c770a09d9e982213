/// A social network that lives on this machine: a fixed cast of users, all friends of each other.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/services/SocialDialogs.h"
#include "platform/services/SocialExtension.h"

namespace platform {

/// The state behind LocalExtension, LocalWebSdk and LocalHostPage. Who is logged in and the pending requests are kept
/// in the storage folder. Nothing leaves the machine. On a phone or a tablet, the network's own screen takes the
/// application inactive while it asks the person something, as a device's does.
class LocalNetwork : public Object {
public:
    enum class Behaviour { Answer, Refuse, Cancel, StaySilent };

    struct Answer {
        enum class Status { Done, Refused, Cancelled };

        Status status = Status::Done;
        Value data;
        std::string error;
    };
    using Reply = Callback<void(const Answer&)>;

    /// Makes a network and offers it through SocialServices. A user's picture is `picturesUrl` + its "picture".
    static LocalNetwork& install(const Path& usersFile, const std::string& picturesUrl,
                                 std::shared_ptr<SocialDialogs> dialogs);

    LocalNetwork(const Path& usersFile, const std::string& picturesUrl, std::shared_ptr<SocialDialogs> dialogs);

    /// How the following calls are treated.
    void setBehaviour(Behaviour behaviour) { _behaviour = behaviour; }

    /// How long the network waits before it treats each of the following calls.
    void setLatency(Milliseconds latency) { _latency = latency; }

    void setApplicationId(std::string id) { _applicationId = std::move(id); }

    /// The user who is logged in, or the empty text.
    const std::string& currentUser() const { return _currentUser; }
    void setCurrentUser(std::string uid);

    /// Changes with every run; empty while nobody is logged in.
    std::string accessToken() const { return _currentUser.empty() ? "" : _token; }

    // Each of these replies in a later turn. A login asks who it is only when nobody is remembered.
    void login(Reply reply);
    void logout(Reply reply);
    void grantPermissions(Reply reply);
    void graph(GraphMethod method, const std::string& path, const Value& parameters, Reply reply);
    void sendRequest(const SocialRequestDialog& dialog, Reply reply);
    void publish(const Value& post, Reply reply);

    /// Refuses, for what a local network can't do.
    void refuse(std::string reason, Reply reply);

    /// What was asked of the graph in this run ("GET /me/friends", "GET /fql SELECT ..."), and what was posted.
    const std::vector<std::string>& journal() const { return _journal; }
    const std::vector<Value>& posts() const { return _posts; }

    /// The requests that their recipients have not deleted yet.
    const Value::List& requests() const { return _requests; }

private:
    void serve(const Reply& reply, std::function<void()> work);
    void ask(const SocialQuestion& question, const Reply& reply, std::function<Value(const SocialReply&)> onConfirm);
    /// Gives the screen back to the application, when `number` is the question still open.
    void closeQuestion(std::uint64_t number);

    Value get(const std::string& path, const Value& parameters) const;
    Value query(const Value& text) const;
    Value::List table(std::string_view name) const;
    Value addPost(Value post);
    Value addRequests(const std::vector<std::string>& recipients);
    Value removeRequest(const std::string& path);

    const Value* findUser(std::string_view uid) const;
    std::vector<SocialChoice> otherUsers() const;
    void requireLogin() const;
    void load();
    void save() const;

    std::shared_ptr<SocialDialogs> _dialogs;
    Value _cast;
    Value::List _users;
    Value::List _requests;
    std::vector<Value> _posts;
    std::vector<std::string> _journal;
    std::string _applicationId;
    std::string _currentUser;
    std::string _token;
    Behaviour _behaviour = Behaviour::Answer;
    Milliseconds _latency = 0;
    std::uint64_t _questionsAsked = 0;
    /// The number of the question on the screen, or 0.
    std::uint64_t _openQuestion = 0;
};

}  // namespace platform
