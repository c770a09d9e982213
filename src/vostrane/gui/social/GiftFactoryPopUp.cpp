/*
 * Lets the player choose which factory gets a gift. The popup hands the gift to its inner content,
 * where each of the three buttons calls sendTo with its own factory type. sendTo applies the gift
 * to the profile, reports it to the server and closes the popup.
 */
#include "vostrane/gui/social/GiftFactoryPopUp.h"

#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {

void GiftFactoryPopUp::initializeContent() {
    labelAs<GiftFactoryPopUp_inter>()->initialize(_gift);
}

void GiftFactoryPopUp::prepareStates(GUIContainer& content) {
    // Content of another type gives null in the cast and is left as it is.
    if (auto* inter = dynamic_cast<GiftFactoryPopUp_inter*>(&content)) inter->prepareStates(_gift);
}

void GiftFactoryPopUp_inter::initButtons() {
    button("btnSugar").addTappedListener({this, [this] { sendTo(Factory::TYPE_SUCRE); }});
    button("btnE85").addTappedListener({this, [this] { sendTo(Factory::TYPE_E85); }});
    button("btnE10").addTappedListener({this, [this] { sendTo(Factory::TYPE_E10); }});
}

void GiftFactoryPopUp_inter::sendTo(std::string_view factory) {
    MyProfile& profile = MyProfile::getInstance();
    // Read once, so that the profile and the server get the same time for this use.
    const ServerTime now = profile.server().playToNow();
    // If the profile turns the gift down, nothing is sent, but the popup closes all the same.
    if (profile.useGift(gift().idRequest, factory, now)) {
        RemoteClient::getInstance().call(RemoteClientMethods::USE_GIFT,
                                         Value::map({{"id", gift().idRequest}, {"factory", factory}, {"time", now}}));
    }
    close();
}

}  // namespace vostrane
