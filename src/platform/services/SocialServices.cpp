/*
 * Keeps the three ways to the social network. Asking for a web SDK or host page that is null
 * throws an Error, so callers get a usable reference or no return at all.
 */
#include "platform/services/SocialServices.h"

#include "platform/core/Error.h"

namespace platform {

void SocialServices::provide(std::shared_ptr<SocialExtension> extension, std::shared_ptr<SocialWebSdk> webSdk,
                             std::shared_ptr<HostPage> hostPage) {
    _extension = std::move(extension);
    _webSdk = std::move(webSdk);
    _hostPage = std::move(hostPage);
}

SocialWebSdk& SocialServices::webSdk() const {
    if (!_webSdk) throw Error("the social network's web SDK is not available");
    return *_webSdk;
}

HostPage& SocialServices::hostPage() const {
    if (!_hostPage) throw Error("the application is not hosted by a web page");
    return *_hostPage;
}

}  // namespace platform
