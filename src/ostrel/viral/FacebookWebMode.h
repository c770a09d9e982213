/// The social manager in a web page: the social network's web SDK, and the script of the page that hosts it.
#pragma once

#include "ostrel/viral/FacebookMode.h"

namespace ostrel {

/// Also the way of a manager that has not been initialised.
class FacebookWebMode final : public FacebookMode {
public:
    /// `isFbApp`: the page already holds an access token, which the manager was given.
    FacebookWebMode(FacebookMgr& manager, bool isFbApp) : FacebookMode(manager), _isFBApp(isFbApp) {}

    void login() override;

    void query(const std::string& text, SocialCallback callback) override;
    void multiQuery(const Value& queries, SocialCallback callback) override;
    void graphGet(const std::string& path, SocialCallback callback) override;
    void graphPost(const std::string& path, const Value& datas, SocialCallback callback) override;
    void requestDialog(const FacebookRequestDialog& dialog, SocialCallback callback) override;
    /// Sends nothing for a recipient that is no id.
    void feedDialog(const FacebookStream& stream, const std::string& to) override;

private:
    bool _isFBApp;
};

}  // namespace ostrel
