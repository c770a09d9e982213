/*
 * Fills the win and refusal results of a code. Both first run `CodeResult::initialize`, which
 * wires the closing button, and then set their own text; the win also plays a sound and offers to
 * publish.
 */
#include "vostrane/gui/quiz/CodeResults.h"

#include "ostrel/gui/GUITextContainer.h"
#include "vostrane/game/PopupHost.h"
#include "vostrane/game/SocialHost.h"
#include "vostrane/game/SoundMgrVostrane.h"

namespace vostrane {

void CodeResult::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("btnOk", btnOk);
}

void CodeResult::btnOkClicked() {
    PopupHost::getInstance().closeCurrentPopUp();
}

void CodeGainPopUpInterSReady::bindSlots(Slots& slots) {
    CodeResult::bindSlots(slots);
    slots.bind("totalGain", totalGain);
    slots.bind("btnPublish", btnPublish);
}

void CodeGainPopUpInterSReady::initialize(int gains) {
    initialize();
    totalGain->setText(std::to_string(gains));
    SoundMgrVostrane::play(SoundMgrVostrane::SND_GAIN_COINS);
    btnPublish->addTappedListener({this, &CodeGainPopUpInterSReady::btnPublishClicked});
}

// Adds no listener and plays no sound, so it can run before the outcome is known.
void CodeGainPopUpInterSReady::expectGains(int gains) {
    totalGain->expectText(std::to_string(gains));
}

void CodeGainPopUpInterSReady::btnPublishClicked() {
    // Closing acts on whichever popup is current, so it comes before the publishing, which could
    // bring up another. Nothing of this object is used afterwards.
    btnOkClicked();
    SocialHost::getInstance().publishCode();
}

void CodeGainPopUpInterSError::bindSlots(Slots& slots) {
    CodeResult::bindSlots(slots);
    slots.bind("txtError", txtError);
}

void CodeGainPopUpInterSError::initialize(std::string_view message) {
    initialize();
    txtError->setText(message);
}

}  // namespace vostrane
