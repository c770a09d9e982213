/// What the game keeps on the device: who logged in last, so that the next start need not ask.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/loader/MobileSaveDatas.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class VostraneLocalUser final : public MobileSaveDatas {
public:
    static constexpr std::string_view VALUE_UNDEFINED = "none";
    static constexpr std::string_view DOCUMENT_ROOT = "savedDatas";

    /// A document of another version than `Config::versionSo` makes a new install.
    explicit VostraneLocalUser(const Xml& document);

    const std::string& id_facebook() const { return _idFacebook; }
    void setId_facebook(std::string id) { _idFacebook = std::move(id); }
    int timeAskPublishFB() const;

    bool isNewInstall() const { return _isNewInstall; }
    void registerNewInstall() { _isNewInstall = false; }

    /// Only the social-network id is kept.
    void saveLastSession(std::string_view email, std::string_view userId, std::string_view idFacebook);
    void logout();

    void save() override;
    bool acceptsDocument() const override { return !_isNewInstall; }

private:
    std::string _idFacebook{VALUE_UNDEFINED};
    std::string _publishFB{VALUE_UNDEFINED};
    std::string _timeAskPublishFB{VALUE_UNDEFINED};
    bool _isNewInstall;
};

}  // namespace vostrane
