/*
 * Paints the "Scenery" symbol into a screen-sized bitmap and shows it as one image, painted again
 * whenever the display reports a new context. The position and scale must be set before the first
 * draw, which reads them through matrix().
 */
#include "vostrane/shell/Backdrop.h"

#include "ostrel/system/Constants.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Node.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"

namespace vostrane {

void Backdrop::onCreated() {
    const Constants& screen = Constants::getInstance();
    setPosition(screen.SCREEN_TOP_LEFT);
    setScale(1 / screen.rootScale());
    Display::getInstance().addEventListener(DisplayEvent::CONTEXT_CREATED, this, &Backdrop::draw);
    draw();
}

void Backdrop::draw() {
    Bitmap picture(Constants::getInstance().GameWidth, Constants::getInstance().GameHeight);
    // The inverse matrix cancels this sprite's own offset and scale: at a root scale of 2 the
    // sprite is scaled by 0.5 and the symbol is drawn twice as large.
    native::Domain::application()->instantiate("Scenery")->drawInto(picture, matrix().inverted());
    removeChildren();
    addChild(create<Image>(Texture::fromBitmap(picture)));
}

}  // namespace vostrane
