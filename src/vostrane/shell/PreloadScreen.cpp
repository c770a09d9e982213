/*
 * Places the loading phases on one bar and shows their texts, for as long as the screen has not
 * been destroyed.
 */
#include "vostrane/shell/PreloadScreen.h"

#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/UtilsDevice.h"

namespace vostrane {

// The flag is checked because the base class may still return a screen after its `destroy`.
PreloadScreen* PreloadScreen::getInstance() {
    auto* screen = dynamic_cast<PreloadScreen*>(APreloadScreen::getInstance());
    return screen && !screen->_isDestroyed ? screen : nullptr;
}

void PreloadScreen::showProgress(Phase phase, double done, double total) {
    constexpr double FIFTHS = 5;
    PreloadScreen* screen = getInstance();
    // Three of six sprite sheets give (2 + 0.5) / 5 = 0.5. With a total of 0 the phase counts as
    // full, (2 + 1) / 5 = 0.6, and nothing is divided by zero.
    if (screen) screen->updateProgress((static_cast<int>(phase) + (total > 0 ? done / total : 1)) / FIFTHS);
}

void PreloadScreen::onCreated() {
    APreloadScreen::onCreated();
    const auto notice = _loaderGraphics->requireChild("appleContainer");
    notice->setVisible(UtilsDevice::isiOS());
    notice->setY(Constants::getInstance().screenBounds().bottom() - notice->height());
}

void PreloadScreen::showText(std::string_view stringId) {
    _mcLoadText->setText(ExtendedLocale::text(stringId));
}

void PreloadScreen::destroy() {
    APreloadScreen::destroy();
    _isDestroyed = true;
}

}  // namespace vostrane
