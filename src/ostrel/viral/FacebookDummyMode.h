/// The social manager on a desktop: a dummy profile stands for the player, and nothing is asked of the network.
#pragma once

#include "ostrel/viral/FacebookMode.h"

namespace ostrel {

/// Requests, dialogs and posts do nothing, and their callbacks are never called.
class FacebookDummyMode final : public FacebookMode {
public:
    using FacebookMode::FacebookMode;

    /// Ready at once, with no CONNECTED before.
    void login() override;

    void query(const std::string& /*text*/, SocialCallback /*callback*/) override {}
    void multiQuery(const Value& /*queries*/, SocialCallback /*callback*/) override {}
    void graphGet(const std::string& /*path*/, SocialCallback /*callback*/) override {}
    void graphPost(const std::string& /*path*/, const Value& /*datas*/, SocialCallback /*callback*/) override {}
    void requestDialog(const FacebookRequestDialog& /*dialog*/, SocialCallback /*callback*/) override {}
    void feedDialog(const FacebookStream& /*stream*/, const std::string& /*to*/) override {}
};

}  // namespace ostrel
