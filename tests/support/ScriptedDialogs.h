/// Stands for the person who answers the local social network's dialogs.
#pragma once

#include <utility>

#include "platform/services/SocialDialogs.h"

namespace support {

struct ScriptedDialogs final : platform::SocialDialogs {
    void ask(const platform::SocialQuestion& question,
             platform::Callback<void(const platform::SocialReply&)> onReply) override {
        if (open) std::exchange(open, nullptr)({});
        asked.push_back(question);
        if (takesTime) {
            open = std::move(onReply);
        } else {
            onReply(reply);
        }
    }
    void dismiss() override { open = nullptr; }

    /// Gives `reply` to the question that `takesTime` left open.
    void answer() { std::exchange(open, nullptr)(reply); }

    platform::SocialReply reply{true, {"1001"}};
    /// Leaves each question open until `answer`.
    bool takesTime = false;
    std::vector<platform::SocialQuestion> asked;
    platform::Callback<void(const platform::SocialReply&)> open;
};

}  // namespace support
