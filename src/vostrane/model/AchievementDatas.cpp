/*
 * Reads one <success> element into plain fields and turns its text ids into texts on request. The
 * ids are kept rather than the texts, so each call localises anew and construction needs no
 * language file.
 */
#include "vostrane/model/AchievementDatas.h"

#include "ostrel/system/Config.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {

AchievementDatas::AchievementDatas(const Xml& success)
    : _id(success.attribute("id")),
      _rule(readWholeAttribute(success, "rule", kinds::COUNT)),
      _gains(readWholeAttribute(success, "gain", kinds::COUNT)),
      _idsName(success.child("name").text()),
      _idsPopup(success.child("popup").text()),
      _idsDescription(success.child("ids").text()),
      _thumb(success.child("thumb").text()),
      _popupClass(success.child("export").text()) {}

std::string AchievementDatas::name() const {
    return localise(_idsName);
}

std::string AchievementDatas::ids() const {
    return localise(_idsDescription);
}

std::string AchievementDatas::popup() const {
    return localise(_idsPopup);
}

// An empty name gives nothing, a name containing ".png" gets the configured "streamUrl" put before
// it, and another name is returned as it stands.
std::optional<std::string> AchievementDatas::thumb() const {
    if (_thumb.empty()) return std::nullopt;
    return _thumb.find(".png") == std::string::npos ? _thumb : Config::text("streamUrl") + _thumb;
}

}  // namespace vostrane
