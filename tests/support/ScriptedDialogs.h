/// Stands for the person who answers the local social network's dialogs.
#pragma once

#include "platform/services/SocialDialogs.h"

namespace support {

struct ScriptedDialogs final : platform::SocialDialogs {
    void ask(const platform::SocialQuestion& question,
             platform::Callback<void(const platform::SocialReply&)> onReply) override {
        asked.push_back(question);
        onReply(reply);
    }
    void dismiss() override {}

    platform::SocialReply reply{true, {"1001"}};
    std::vector<platform::SocialQuestion> asked;
};

}  // namespace support
