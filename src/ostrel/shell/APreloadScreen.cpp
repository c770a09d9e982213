/*
 * Builds the loading screen from its symbol, moves its bar with the progress and takes it down
 * again. onCreated fetches the parts, fits them to the screen through Constants and records the
 * object as the current one, so the layout must be measured before it runs. The record is weak, so
 * getInstance does not keep the screen alive. destroy only starts a frame count, and onDestroy
 * does the removal when that count is full.
 */
#include "ostrel/shell/APreloadScreen.h"

#include <algorithm>

#include "ostrel/system/Constants.h"
#include "platform/canvas/Domain.h"
#include "platform/core/Convert.h"
#include "platform/core/EventLoop.h"

namespace ostrel {
namespace {

struct Current {
    std::weak_ptr<APreloadScreen> screen;
};

}  // namespace

APreloadScreen* APreloadScreen::getInstance() {
    return singleton<Current>().screen.lock().get();
}

void APreloadScreen::onCreated() {
    _loaderGraphics = native::Domain::application()->instantiate<native::Sprite>(SYMBOL);
    _mcLoaderAnim = _loaderGraphics->requireChild<native::TimelineClip>(LOAD_ANIM_NAME);
    _mcLoadText = _loaderGraphics->requireChild<native::TextField>(LOAD_TEXT_NAME);
    // The clip is held still, so that from here only updateProgress moves it.
    _mcLoaderAnim->gotoAndStop(1);
    _totalLoadFrames = _mcLoaderAnim->totalFrames();
    addChild(_loaderGraphics);

    const Constants& screen = Constants::getInstance();
    setScale(screen.rootScale(), screen.rootScale());
    setPosition({-screen.GameOffsetX, -screen.GameOffsetY});
    singleton<Current>().screen = shared(this);
}

void APreloadScreen::updateProgress(double progress) {
    // Progress above 1 stops at the last frame: with 50 frames, 0.5 asks for frame 25 and 1.2 for
    // frame 50.
    if (_mcLoaderAnim) _mcLoaderAnim->gotoAndStop(toInt32(std::min(1.0, progress) * _totalLoadFrames));
}

void APreloadScreen::setModeConnectToFacebook() {
    constexpr double TEXT_WIDTH = 500;
    if (!_loaderGraphics) return;
    _mcLoaderAnim->setVisible(false);
    TextFormat format = _mcLoadText->format();
    format.align = TextAlign::Left;
    _mcLoadText->setFormat(format);
    _mcLoadText->setWidth(TEXT_WIDTH);
    _mcLoadText->setAutoSize(native::AutoSize::Left);
    _mcLoadText->setText("Connexion à facebook...");
}

void APreloadScreen::destroy() {
    EventLoop::getInstance().addEventListener(EventLoop::ENTER_FRAME, this, &APreloadScreen::onDestroy);
}

void APreloadScreen::onDestroy() {
    // The first four frames only count; the fifth takes the screen down.
    if (++_frameCounter < FRAMES_TO_DESTROY) return;
    EventLoop::getInstance().removeEventListeners(this);
    removeChildren();
    removeFromParent();
    _loaderGraphics = nullptr;
    _mcLoaderAnim = nullptr;
    _mcLoadText = nullptr;
    native::Domain::application()->undefine(SYMBOL);
    singleton<Current>().screen.reset();
}

}  // namespace ostrel
