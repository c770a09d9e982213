/*
 * Lists the popups to open, in order, each with the name to expect and a function that opens it.
 * Some visits go through the game's own routes, while visitTo() makes the popup itself and hands
 * it to the popup manager. No popup opens while the list is built, but missions, achievement and
 * lesson are looked up then and kept in the functions. The quiz visits near the end depend on each
 * other, as each answer leads to the next popup.
 */
#include "PopUpTour.h"

#include "ostrel/loader/VlemLoader.h"
#include "vostrane/gui/missions/MissionDetailsPopUp.h"
#include "vostrane/gui/missions/MissionListPopUp.h"
#include "vostrane/gui/notices/PopUpFacebookConnect.h"
#include "vostrane/gui/notices/PopupLoadLevel.h"
#include "vostrane/gui/notices/RestoreContextLoader.h"
#include "vostrane/gui/notices/SaturatedNetworkAlert.h"
#include "vostrane/gui/quiz/CodeGainPopUp.h"
#include "vostrane/gui/session/CreditsPopUp.h"
#include "vostrane/gui/session/GainDailyPopUp.h"
#include "vostrane/gui/session/GainWelcomePopUp.h"
#include "vostrane/gui/session/LevelUpPopUp.h"
#include "vostrane/gui/session/SuccessPopUp.h"
#include "vostrane/gui/session/TutoPopUp.h"
#include "vostrane/gui/session/WelcomePopUp.h"
#include "vostrane/gui/social/GiftFactoryPopUp.h"
#include "vostrane/gui/social/GiftPopUp.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/meta/VostraneAchievements.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/EngineRoutes.h"
#include "vostrane/shell/Routing.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace bench {
namespace {

using namespace vostrane;

constexpr const char* FRIEND = "1003";

VostraneGameEngine& engine() {
    return VostraneGameEngine::getInstance();
}

// The name is taken from the type, so it can't drift from the popup that is made. The arguments
// are copied into the function, which runs after this call has returned; a string literal is kept
// as a pointer, which stays valid because literals last as long as the program.
template <class Popup, class... Datas>
PopUpVisit visitTo(Datas... datas) {
    return {className(typeid(Popup)), [=] {
                // The branch not taken isn't compiled for that popup, so a popup without data
                // needs no makePopUp() that suits it, and one with data needs no default
                // constructor.
                if constexpr (sizeof...(datas) == 0) {
                    engine().popups().addPopUp(create<Popup>(), TOP, MODAL);
                } else {
                    engine().popups().addPopUp(makePopUp<Popup>(datas...), TOP, MODAL);
                }
            }};
}

}  // namespace

std::vector<PopUpVisit> popUpTour() {
    // A reference and not a copy: the visit to the mission under way asks for the current mission
    // only when it opens, so the manager must outlive the list.
    const MissionsMgr& missions = MyProfile::getInstance().gameMgr().getMissionMgr();
    // At least one mission has to be on offer, because the details popup below takes the front
    // one. The achievements are used in the same way.
    const MissionList offered = missions.getAvailableMissions();
    const StepTutoDatas lesson(VlemLoader::getXml("tutorial.xml").child("step").child("popup"));
    const GiftDatas beets{.from = FRIEND, .type = "betterave", .nb = 10};
    // Gives choice 0 to the question then on screen, so it works only after launchQuizz() and with
    // the popup before it still open. The first use brings the second question, the next the
    // third, and the last the results.
    const auto answer = [] { QuizzMgr::getInstance().validateQuestion(0); };
    // Keep the order when adding a visit, and give a repeated popup its own variant: the benchmark
    // files its readings under name plus variant, so two equal pairs would share one entry.
    return {
        {"PopUpShop", [] { engine().routes().openShopScreen(); }},
        {"PopUpShop", [] { engine().routes().openShopScreen("semence"); }, " (seeds)"},
        {"PopUpReals", [] { engine().routes().openRealsPopUp(); }},
        {"PopUpMyProfile", [] { engine().routes().openProfileScreen(); }},
        {"PopUpProfile", [] { engine().routes().openProfile(FRIEND); }},
        {"GiftMenuPopUp", [] { engine().routes().openGiftPopUp(); }},
        visitTo<GiftPopUp>(beets),
        visitTo<GiftFactoryPopUp>(beets),
        visitTo<MissionListPopUp>(offered),
        visitTo<MissionDetailsPopUp>(offered.front()),
        {"MissionDetailsPopUp",
         [&] { engine().routes().openMissionDetailsPopUp(missions.getCurrentMission(), TOP, MODAL); }, " (under way)"},
        {"TutoPopUp", [lesson] { engine().popups().addPopUp(TutoPopUp::createFor(lesson), TOP, MODAL); }},
        visitTo<SuccessPopUp>(VostraneAchievements::getInstance().getListAchievementDatas().front()),
        visitTo<WelcomePopUp>(),
        visitTo<GainWelcomePopUp>(300),
        visitTo<GainDailyPopUp>(),
        visitTo<LevelUpPopUp>(),
        visitTo<CreditsPopUp>(),
        {"AlertPopUpStandard",
         [] { engine().popups().openAlertChoice("Veux-tu vraiment abandonner cette mission ?"); }},
        {"AlertNoChoicePopUp", [] { engine().popups().addPopUpNetworkError(); }},
        {"PopupWaitForServer", [] { engine().popups().addPopupWaitForServer(); }},
        visitTo<SaturatedNetworkAlert>(),
        visitTo<RestoreContextLoader>(),
        visitTo<PopupLoadLevel>(),
        visitTo<PopUpFacebookConnect>("Connecte-toi pour jouer."),

        // These open over the coins popup, as they do for a player.
        {"PopUpReals", [] { engine().routes().openRealsPopUp(); }, " (again)"},
        {"QuizzQuestionPopUp", [] { engine().routes().launchQuizz(); }, "", true},
        {"QuizzQuestionPopUp", answer, " (second)", true},
        {"QuizzQuestionPopUp", answer, " (third)", true},
        {"QuizzBilanPopUp", answer, "", true},
        {"PopUpReals", [] { engine().routes().openRealsPopUp(); }, " (quiz done)"},
        {"CodeGainPopUp", visitTo<CodeGainPopUp>("betterave").open, "", true},
    };
}

}  // namespace bench
