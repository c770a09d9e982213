/*
 * Joins the quiz and gifts managers to the player's profile, which receives an adapter that passes
 * its data on to them.
 */
#include "vostrane/meta/MetaHost.h"

#include "vostrane/meta/GiftsMgr.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/player/MyProfile.h"

namespace vostrane {
namespace {

class Managers final : public MetaGameHost {
public:
    void receiveQuizz(std::shared_ptr<QuizzStep> current, ServerTime next) override {
        QuizzMgr::getInstance().initialize(std::move(current), next);
    }

    void receiveGifts(GiftLists gifts) override { GiftsMgr::getInstance().initialize(std::move(gifts)); }
};

}  // namespace

MetaHost& MetaHost::getInstance() {
    return singleton<MetaHost>();
}

// The host is installed before the profile gets the adapter, so the managers can reach it once
// data arrive.
void installMetaGame(std::shared_ptr<MetaHost> host) {
    installSingleton<MetaHost>(std::move(host));
    MyProfile::getInstance().setMetaGame(std::make_shared<Managers>());
}

}  // namespace vostrane
