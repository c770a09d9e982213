/*
 * Redeems a typed code in two stages: the popup shows its loading state while the call is out,
 * then the win or the refusal that the returned status asks for. The outer popup only stores the
 * code, and `initializeContent` hands it to the inner content, which upper-cases and sends it. The
 * credit is made in the answer's handler, bound to the profile, while the display is bound to the
 * inner content. An answer without a status brings up the network error popup and never reaches
 * `showResult`.
 */
#include "vostrane/gui/quiz/CodeGainPopUp.h"

#include "ostrel/system/VlemTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "vostrane/gui/quiz/CodeResults.h"
#include "vostrane/model/Catalogues.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/net/RemoteClient.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/protocol/RemoteClientMethods.h"

namespace vostrane {
namespace {

constexpr std::string_view ANALYTICS_CATEGORY = "Code";

// Any status without a case of its own falls back to the text of a code that does not exist: 3
// gives the deprecated text, while 0 and an unknown 7 give the same one.
std::string_view refusalKey(int status) {
    switch (status) {
        case CodeGainPopUp_inter::STATUS_CODE_ALREADY_WON: return "IDS_STATUS_CODE_ALREADY_WON";
        case CodeGainPopUp_inter::STATUS_CODE_DEPRECATED: return "IDS_STATUS_CODE_DEPRECATED";
        default: return "IDS_STATUS_CODE_DONT_EXIST";
    }
}

/// The profile owns the call, so that the gain does not depend on who waits for the answer.
void redeem(const std::string& code, Callback<void(int status, int gains)> onResult) {
    MyProfile& profile = MyProfile::getInstance();
    // The lambda copies `code` and takes over `onResult`, because both must last until the answer
    // comes, after this function has returned.
    const auto onAnswer = [&profile, code, onResult = std::move(onResult)](const Value& answer) {
        if (!answer.has("status")) {
            log::warning("CodeGainPopUp::redeem::the answer holds no status");
            return profile.host().addPopUpNetworkError();
        }
        const int status = answer["status"].toInt();
        const int gains = answer["gains"].toInt();
        if (status == CodeGainPopUp_inter::STATUS_CODE_WIN) {
            VlemTracker::getInstance().trackEvent(ANALYTICS_CATEGORY, "Won", code);
            profile.gainCode(gains);
        }
        onResult(status, gains);
    };
    RemoteClient::getInstance().call(RemoteClientMethods::CODE_PROMO, code, {&profile, onAnswer});
    VlemTracker::getInstance().trackEvent(ANALYTICS_CATEGORY, "Try");
}

}  // namespace

void CodeGainPopUp::initializeContent() {
    labelAs<CodeGainPopUp_inter>()->initialize(_code);
}

void CodeGainPopUp::prepareStates(GUIContainer& content) {
    if (auto* inter = dynamic_cast<CodeGainPopUp_inter*>(&content)) inter->prepareResult();
}

void CodeGainPopUp_inter::bindSlots(Slots& slots) {
    MyPopupInteractive::bindSlots(slots);
    slots.bind("states", states);
}

void CodeGainPopUp_inter::initialize(std::string_view typedCode) {
    initialize();
    states->switchLabel(CodeGainPopUp_interS_states::LABEL_LOADING);
    // The answer credits the gain in its own frame, and the result shows in the next, so that neither pays for both.
    redeem(toUpperCase(typedCode), {this, [this](int status, int gains) {
                                        stepAfter({this, [this, status, gains] { showResult(status, gains); }});
                                    }});
}

void CodeGainPopUp_inter::prepareResult() {
    states->prepareLabel(CodeGainPopUp_interS_states::LABEL_READY);
    // The cast gives null when the prepared state is not the winning one, and then no text is
    // expected.
    if (const auto ready = std::dynamic_pointer_cast<CodeGainPopUpInterSReady>(states->preparedLabel())) {
        // The server has not answered yet, so the amount comes from the catalogue. `showResult`
        // later writes the amount of the answer itself.
        ready->expectGains(MyProfile::getInstance().catalogues()->gains.code);
    }
}

void CodeGainPopUp_inter::showResult(int status, int gains) {
    if (status == STATUS_CODE_WIN) {
        // The switch comes first, because `labelAs` then reaches for the state just switched to.
        states->switchLabel(CodeGainPopUp_interS_states::LABEL_READY);
        states->labelAs<CodeGainPopUpInterSReady>()->initialize(gains);
    } else {
        states->switchLabel(CodeGainPopUp_interS_states::LABEL_ERROR);
        states->labelAs<CodeGainPopUpInterSError>()->initialize(localise(refusalKey(status)));
    }
}

void CodeGainPopUp_inter::closeDialog(Event& /*request*/) {
    // A request that comes before the popup is ready is dropped, not kept for later.
    if (isReady()) close();
}

}  // namespace vostrane
