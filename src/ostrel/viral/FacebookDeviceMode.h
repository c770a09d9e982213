/// The social manager on a phone or a tablet: everything goes through the device bridge.
#pragma once

#include <memory>

#include "ostrel/viral/FacebookMode.h"

namespace ostrel {

class FacebookMobilePlugin;

class FacebookDeviceMode final : public FacebookMode {
public:
    /// Throws where the device library is not supported.
    explicit FacebookDeviceMode(FacebookMgr& manager);
    ~FacebookDeviceMode() override;

    void init(const std::string& permissions) override;
    void login() override;
    void logout(Callback<> callback, bool forced) override;
    std::optional<std::string> accessToken() const override;

    void query(const std::string& text, SocialCallback callback) override;
    void multiQuery(const Value& queries, SocialCallback callback) override;
    void graphGet(const std::string& path, SocialCallback callback) override;
    void graphPost(const std::string& path, const Value& datas, SocialCallback callback) override;
    /// The device's dialog carries no data.
    void requestDialog(const FacebookRequestDialog& dialog, SocialCallback callback) override;
    /// The device's dialog takes no recipient.
    void feedDialog(const FacebookStream& stream, const std::string& to) override;

    void requestPublishPermissions(const std::string& permissions, SocialCallback callback) override;
    void publishInstall() override;
    void deleteAllRequest() override;

private:
    std::unique_ptr<FacebookMobilePlugin> _plugin;
};

}  // namespace ostrel
