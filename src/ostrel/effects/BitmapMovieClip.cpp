/*
 * Sets a clip up so that pictures from the shared cache replace its vectors, then moves through
 * them by number. Set-up has the pictures drawn, works out the id they lie under and puts a bitmap
 * into `_bitmapContainer`; later moves change `_indFr` and swap the picture in that bitmap. The
 * record is looked up by `_id` at each use and not kept, so the clip notices a flush or a later
 * drawing. Playing rests on two separate things: the listener on the event loop, and `_isStopped`,
 * which outlasts a removal from the stage.
 */
#include "ostrel/effects/BitmapMovieClip.h"

#include <algorithm>
#include <cmath>

#include "ostrel/effects/VlemBitmap.h"
#include "ostrel/math/UtilsMatrix.h"
#include "platform/core/EventLoop.h"

namespace ostrel {
namespace {

/// Below it an id would read 0, and the picture be empty: a clip that is flattened, or turned by a quarter.
constexpr double SMALLEST_SCALE = 0.005;

}  // namespace

BitmapMovieClip::BitmapMovieClip(std::string baseId, const std::optional<Options>& options)
    : _baseId(std::move(baseId)), _isSelf(_baseId.empty()), _myOptions(options.value_or(defaultOptions())) {
    // Drawing applies the default scale to any options; it must not count twice.
    if (!options) _myOptions.concatMtrx = {};
}

void BitmapMovieClip::onCreated() {
    if (_isSelf) {
        addEventListener(ADDED_TO_STAGE, this, &BitmapMovieClip::callAutoInit);
    } else if (!isModel()) {
        // A model skips set-up: generating from here would make another model of the same base id,
        // without end, and `initContent` would remove the vectors that are to be drawn.
        initialize();
    }
    addEventListener(ADDED_TO_STAGE, this, &BitmapMovieClip::onAdded);
    addEventListener(REMOVED_FROM_STAGE, this, &BitmapMovieClip::onRemove);
    stop();
}

void BitmapMovieClip::onSymbolBuilt() {
    // Only now does the instance of a symbol have its class name and its vectors.
    if (!_isSelf && !isModel()) initialize();
}

void BitmapMovieClip::removeAutoInit() {
    removeEventListener(ADDED_TO_STAGE, this, &BitmapMovieClip::callAutoInit);
}

void BitmapMovieClip::initialize() {
    if (_isSelf) {
        _baseId = definitionName();
        convertTransforms();
    }
    // A named clip of no class has nothing to draw: it shows what was generated under its name.
    if (_isSelf || !definitionName().empty()) generate(_baseId, *this, _myOptions);
    _id = getBuildId(_baseId, _myOptions);
    initContent();
}

void BitmapMovieClip::convertTransforms() {
    const Matrix onScreen = globalMatrix();
    // At 0.004 the id would read 0, as 0.4 hundredths round down, while 0.005 still gives 0.01.
    // Smaller scales fall back on 1, which also keeps the divisions below from a zero.
    const bool isDrawable = std::min(std::abs(onScreen.a), std::abs(onScreen.d)) >= SMALLEST_SCALE;
    const bool hasScale = isDrawable && !UtilsMatrix::hasNoScale(onScreen);
    const Matrix scale = hasScale ? Matrix::scaling(onScreen.a, onScreen.d) : Matrix{};
    _myOptions.concatMtrx = scale;
    // Undoes the scale of the drawing: pictures drawn at 0.5 sit in a container scaled by 2, and
    // the clip's own transform brings them back to 0.5.
    _bitmapContainer->setMatrix(Matrix::scaling(1 / std::abs(scale.a), 1 / std::abs(scale.d)));
}

void BitmapMovieClip::initContent() {
    removeChildren();
    mcDraw.reset();
    // `_indFr` starts at 0, but frames count from 1. A later set-up keeps the frame reached.
    _indFr = std::max(1, _indFr);
    _bitmapContainer->removeChildren();
    addChild(_bitmapContainer);
    attachBmp();
    stop();
}

void BitmapMovieClip::attachFrame() {
    const auto& shown = _bitmapContainer->children();
    attachBmp(shown.empty() ? nullptr : dynamic_cast<native::BitmapNode*>(shown.front().get()));
}

void BitmapMovieClip::attachBmp(native::BitmapNode* bitmap) {
    const auto record = getStoredData(_id);
    const RasterizedFrame frame = record ? record->getFrameData(_indFr) : nullptr;
    // Without a record or such a frame, whatever is shown stays.
    if (!frame) return;
    if (!bitmap) {
        const auto added = create<VlemBitmap>(nullptr, record->options.pixelSnap(), record->options.isSmooth());
        _bitmapContainer->addChild(added);
        bitmap = added.get();
    }
    bitmap->setBitmap(frame->bmp());
    // With x = 12 and y = 30 the bitmap goes to (-12, -30), so frames of unequal size keep a
    // common origin.
    bitmap->setPosition({-frame->x, -frame->y});
}

void BitmapMovieClip::showPicture(int frame) {
    _indFr = frame;
    attachFrame();
}

int BitmapMovieClip::currentFrame() const {
    return isGenerated(_id) ? _indFr : superCurrentFrame();
}

int BitmapMovieClip::totalFrames() const {
    const int vectorFrames = TimelineClip::totalFrames();
    const auto record = getStoredData(_id);
    return record && vectorFrames <= 1 ? record->totalFrames() : vectorFrames;
}

void BitmapMovieClip::setOnEFPlay(Callback<> action) {
    _onEFPlay = std::move(action);
    EventLoop& loop = EventLoop::getInstance();
    if (_onEFPlay) {
        loop.addEventListener(EventLoop::ENTER_FRAME, this, &BitmapMovieClip::runPlayAction);
    } else {
        loop.removeEventListener(EventLoop::ENTER_FRAME, this, &BitmapMovieClip::runPlayAction);
    }
}

void BitmapMovieClip::play() {
    if (totalFrames() > 1) setOnEFPlay({this, &BitmapMovieClip::doActionPlay});
    // Only a stopped clip steps here, so repeated calls do not skip frames.
    if (std::exchange(_isStopped, false)) doActionPlay();
}

void BitmapMovieClip::stop() {
    setOnEFPlay(nullptr);
    _isStopped = true;
    TimelineClip::stop();
}

void BitmapMovieClip::doActionPlay() {
    // Of 5 frames, 4 leads to 5, and 5 back to 1.
    showPicture(_indFr < totalFrames() ? _indFr + 1 : 1);
}

void BitmapMovieClip::nextFrame() {
    stop();
    showPicture(std::min(_indFr + 1, totalFrames()));
}

void BitmapMovieClip::prevFrame() {
    stop();
    showPicture(std::max(_indFr - 1, 1));
}

void BitmapMovieClip::gotoAndStop(int frame) {
    stop();
    const auto record = getStoredData(_id);
    if (!record) return TimelineClip::gotoAndStop(frame);
    // A number outside the frames leaves the picture alone, but the clip has been stopped by then.
    if (record->getFrameData(frame)) showPicture(frame);
}

void BitmapMovieClip::gotoAndStop(std::string_view label) {
    stop();
    if (!isGenerated(_id)) TimelineClip::gotoAndStop(label);
}

void BitmapMovieClip::gotoAndPlay(int frame) {
    if (!isGenerated(_id)) return TimelineClip::gotoAndPlay(frame);
    if (frame < 1) return;
    showPicture(frame > totalFrames() ? 1 : frame);
    // A stopped clip steps on inside `play`: of 5 frames, `gotoAndPlay(3)` shows 3 and at once 4.
    play();
}

void BitmapMovieClip::gotoAndPlay(std::string_view label) {
    if (!isGenerated(_id)) TimelineClip::gotoAndPlay(label);
}

void BitmapMovieClip::onAdded() {
    if (isStartAuto()) play();
}

void BitmapMovieClip::onRemove() {
    removeEventListener(REMOVED_FROM_STAGE, this, &BitmapMovieClip::onRemove);
    // `_isStopped` is left alone, so `onAdded` resumes a clip that was playing, unless set-up runs
    // again and stops it.
    setOnEFPlay(nullptr);
}

std::shared_ptr<Bitmap> BitmapMovieClip::getCurBmp() {
    const RasterizedFrame frame = getCurBmpDesc();
    return frame ? frame->bmp() : nullptr;
}

RasterizedFrame BitmapMovieClip::getCurBmpDesc() {
    if (_id.empty()) return nullptr;
    if (!isGenerated(_id) && !definitionName().empty()) generate(_baseId, *this, _myOptions);
    const auto record = getStoredData(_id);
    return record ? record->getFrameData(_indFr) : nullptr;
}

}  // namespace ostrel
