/// The ways to the social network that this machine offers.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "platform/services/SocialWebSdk.h"

namespace platform {

/// Filled at start-up, before the social manager is initialised.
class SocialServices : public Singleton<SocialServices> {
public:
    /// `extension` is null where the device library is not supported.
    void provide(std::shared_ptr<SocialExtension> extension, std::shared_ptr<SocialWebSdk> webSdk,
                 std::shared_ptr<HostPage> hostPage);

    const std::shared_ptr<SocialExtension>& extension() const { return _extension; }

    /// These throw when nothing was provided.
    SocialWebSdk& webSdk() const;
    HostPage& hostPage() const;

private:
    std::shared_ptr<SocialExtension> _extension;
    std::shared_ptr<SocialWebSdk> _webSdk;
    std::shared_ptr<HostPage> _hostPage;
};

}  // namespace platform
