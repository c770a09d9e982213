/// The questions that the local social network puts to the person at the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

struct SocialChoice {
    std::string uid;
    std::string name;
};

struct SocialQuestion {
    enum class Kind {
        /// Choosing one user answers at once.
        Login,
        /// Any number of users can be ticked, then sent to.
        Request,
        /// Only to confirm.
        Feed
    };

    Kind kind = Kind::Feed;
    std::string title;
    std::string text;
    std::vector<SocialChoice> choices;
    bool allTicked = false;
};

struct SocialReply {
    bool confirmed = false;
    std::vector<std::string> uids;
};

class SocialDialogs {
public:
    virtual ~SocialDialogs() = default;

    /// A question that is still open is cancelled first.
    virtual void ask(const SocialQuestion& question, Callback<void(const SocialReply&)> onReply) = 0;

    /// Takes the open question away without a reply.
    virtual void dismiss() = 0;
};

}  // namespace platform
