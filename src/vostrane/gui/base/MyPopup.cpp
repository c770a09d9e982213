/*
 * Holds back a popup's outside subscriptions until the manager takes it, fills its content once it
 * is ready, and animates its opening and closing. Both tweens act on the label, not on the popup
 * itself.
 */
#include "vostrane/gui/base/MyPopup.h"

#include <utility>

#include "platform/tween/Tween.h"
#include "vostrane/game/StageHost.h"

namespace vostrane {
namespace {

constexpr double OPENING_SECONDS = 0.2;
constexpr double CLOSING_SECONDS = 0.12;

/// The size from which the window grows and to which it shrinks.
constexpr double SMALL_SCALE = 0.7;

/// Goes a little past the end and comes back.
double backOut(double time) {
    constexpr double OVERSHOOT = 1.7;
    const double left = time - 1;
    // Runs from 0 to 1 and passes 1 on the way: at time 0.5, `left` is -0.5 and the result 1.0875,
    // so a scale going from 0.7 to 1 is then about 1.026.
    return 1 + left * left * ((OVERSHOOT + 1) * left + OVERSHOOT);
}

}  // namespace

void MyPopup::onBuilt() {
    PopUp::onBuilt();
    onceTaken([this] {
        StageHost::getInstance().root().addEventListener(VostraneGameEngineEvent::APP_REACTIVATED, this,
                                                         &MyPopup::onAppReactivated);
    });
}

void MyPopup::onceTaken(std::function<void()> subscribe) {
    if (_isTaken) return subscribe();
    _heldSubscriptions.push_back(std::move(subscribe));
}

void MyPopup::taken() {
    // The flag is set first, so a subscription made during the loop runs at once and does not join
    // the list. A second call does nothing.
    if (std::exchange(_isTaken, true)) return;
    for (const auto& subscribe : std::exchange(_heldSubscriptions, {})) subscribe();
}

void MyPopup::ready() {
    // Keeps the popup alive to the end of this method, even if a step below drops the last other
    // reference.
    const auto keepAlive = shared(this);
    PopUp::ready();
    initializeContent();
}

std::shared_ptr<Tween> MyPopup::getOpenTween() {
    label()->setScale(SMALL_SCALE);
    label()->setAlpha(0);
    return Tween::to(label().get(), OPENING_SECONDS, {.easing = backOut}, tween::scale(1), tween::alpha(1));
}

std::shared_ptr<Tween> MyPopup::getCloseTween() {
    return Tween::to(label().get(), CLOSING_SECONDS, {.easing = easing::quadIn}, tween::scale(SMALL_SCALE),
                     tween::alpha(0));
}

}  // namespace vostrane
