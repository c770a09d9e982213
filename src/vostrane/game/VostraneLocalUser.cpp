/*
 * Loads the last session from an XML document and writes it back under the same element names. The
 * version decides whether the stored values are used at all, and `save` stamps the current one so
 * that the next start accepts them.
 */
#include "vostrane/game/VostraneLocalUser.h"

#include "ostrel/loader/MobileSaveMgr.h"
#include "ostrel/system/Config.h"
#include "platform/core/Convert.h"

namespace vostrane {

VostraneLocalUser::VostraneLocalUser(const Xml& document)
    : MobileSaveDatas(document),
      _isNewInstall(!document.child("version") || document.child("version").text() != Config::versionSo()) {
    // After a version change the fields keep their "none" initializers, whatever the document
    // holds.
    if (_isNewInstall) return;
    _idFacebook = document.child("id_facebook").text();
    _publishFB = document.child("publishFB").text();
    _timeAskPublishFB = document.child("timeAskPublishFB").text();
}

int VostraneLocalUser::timeAskPublishFB() const {
    return toInt32(_timeAskPublishFB);
}

void VostraneLocalUser::saveLastSession(std::string_view /*email*/, std::string_view /*userId*/,
                                        std::string_view idFacebook) {
    // An empty id becomes the same "none" that `logout` writes, so both cases read alike
    // afterwards.
    _idFacebook = idFacebook.empty() ? VALUE_UNDEFINED : idFacebook;
}

// Changes memory only; the stored document stays as it was until `save` runs.
void VostraneLocalUser::logout() {
    _idFacebook = _publishFB = _timeAskPublishFB = VALUE_UNDEFINED;
}

void VostraneLocalUser::save() {
    Xml document = Xml::create(DOCUMENT_ROOT);
    document.append("version").setText(Config::versionSo());
    document.append("id_facebook").setText(_idFacebook);
    document.append("publishFB").setText(_publishFB);
    document.append("timeAskPublishFB").setText(_timeAskPublishFB);
    MobileSaveMgr::getInstance().saveDatas(document);
}

}  // namespace vostrane
