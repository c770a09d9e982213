/*
 * Fills the credits with the version, the two makers' links and the closing button. The links read
 * their addresses from the configuration at the tap, not when the popup opens.
 */
#include "vostrane/gui/session/CreditsPopUp.h"

#include "ostrel/system/Config.h"
#include "platform/runtime/Browser.h"

namespace vostrane {
namespace {

constexpr double VERSION_SHIFT = 10;

}  // namespace

void CreditsPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("btnKorvel", btnKorvel);
    slots.bind("btnDramwell", btnDramwell);
    slots.bind("btnOk", btnOk);
    slots.bind("versionContainer", versionContainer);
    slots.bind("appleBgContainer", appleBgContainer);
}

void CreditsPopUp_inter::initialize() {
    MyPopupInteractive::initialize();
    appleBgContainer->initialize();
    versionContainer->setChildText("versionLabel", "Version: " + Config::version());
    // The shift is relative to the current position: an x of 200 becomes 190. A second run would
    // shift it again, so `initialize` must run once per instance.
    versionContainer->setX(versionContainer->x() - VERSION_SHIFT);

    btnKorvel->addTappedListener({this, [] { Browser::getInstance().open(Config::text("korvelUrl")); }});
    btnDramwell->addTappedListener({this, [] { Browser::getInstance().open(Config::text("dramwellUrl")); }});
    btnOk->addTappedListener({this, &CreditsPopUp_inter::onClickClose});
}

}  // namespace vostrane
