// The static half of BitmapMovieClip: drawing clips into the cache, and keeping it.

#include <algorithm>
#include <cmath>

#include "ostrel/effects/BitmapMovieClip.h"
#include "ostrel/effects/RasterizeMgr.h"
#include "ostrel/math/UtilsMatrix.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/Domain.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

// `storedData` and `baseIdToId` change together: `generateFrames` enters an id in both and
// `flushById` takes it out of both. `defaultOptions` is never null, since its setter refuses that.
// The views in `modelsInProgress` borrow the base id given to `generate`, and are popped before
// that call returns.
struct Cache : Singleton<Cache> {
    BitmapMovieClip::StoredDataTable storedData;
    std::map<std::string, std::vector<std::string>, std::less<>> baseIdToId;
    std::shared_ptr<const BitmapMovieClipOptions> defaultOptions = std::make_shared<BitmapMovieClipOptions>();
    /// The base ids whose models are being made, outermost first.
    std::vector<std::string_view> modelsInProgress;
};

std::shared_ptr<native::Sprite> makeModelOf(const native::Sprite& clip, std::string_view baseId) {
    if (clip.definitionName().empty()) throw Error("the clip \"{}\" has no class to draw an instance of", clip.name());
    // The mark has to stand before the instance is made, because the constructor's hooks ask
    // `isModel`. `Unmark` takes it away even when the constructor throws. It is a stack, since a
    // model may hold clips of other base ids that draw models of their own.
    Cache::getInstance().modelsInProgress.push_back(baseId);
    struct Unmark {
        ~Unmark() { Cache::getInstance().modelsInProgress.pop_back(); }
    } const unmark;
    return native::Domain::application()->instantiate<native::Sprite>(clip.definitionName());
}

bool looksAlike(const RasterizedInfos& one, const RasterizedInfos& other) {
    // The offsets count too: the same pixels at another place are another frame. Comparing them
    // first often spares the comparison of pixels.
    return one.x == other.x && one.y == other.y && one.slowBmpComparaison(other);
}

/// Of the cached frames that share a picture of `flushed`, the first becomes its owner.
void bequeathPictures(const std::shared_ptr<BitmapStoredData>& flushed) {
    // Keyed by picture. If frames of ids B and C both use a picture of the flushed A, the frame of
    // B comes first in the table and owns it from now on, and the frame of C shares it with that
    // of B.
    std::map<const Bitmap*, RasterizedFrame> heirs;
    for (const auto& [id, record] : Cache::getInstance().storedData) {
        for (const RasterizedFrame& frame : record->framesData()) {
            if (frame->pictureOwner().storedData() != flushed) continue;
            const auto [heir, isFirst] = heirs.try_emplace(frame->bmp().get(), frame);
            isFirst ? frame->ownPicture(frame->bmp()) : frame->sharePicture(heir->second);
        }
    }
}

}  // namespace

void BitmapMovieClip::setDefaultOptions(std::shared_ptr<const Options> options) {
    if (!options) throw Error("the default options of bitmap clips cannot be null");
    // Clips made earlier have copied the old flags, but the new scale enters their ids at the next
    // `getBuildId` or `generate`. Pictures already cached stay under their old ids.
    Cache::getInstance().defaultOptions = std::move(options);
}

const BitmapMovieClipOptions& BitmapMovieClip::defaultOptions() {
    return *Cache::getInstance().defaultOptions;
}

bool BitmapMovieClip::isModel() const {
    return std::ranges::count(Cache::getInstance().modelsInProgress, _baseId) > 0;
}

BitmapMovieClipOptions BitmapMovieClip::setTransforms(const std::optional<Options>& options) {
    if (!options) return defaultOptions();
    Options combined = *options;
    // The two scales multiply: a default of 2 and a given 0.5 make 1, which `buildId` then treats
    // as no scale.
    combined.concatMtrx = defaultOptions().concatMtrx.then(options->concatMtrx);
    return combined;
}

std::string BitmapMovieClip::matrixToId(const Matrix& matrix) {
    // Only a and d count, without their signs. 0.504 becomes 50.4, then 50, then 0.5, so it shares
    // an id with 0.5, and whichever was drawn first serves both.
    const auto hundredths = [](double scale) { return toText(roundHalfUp(std::abs(scale) * 100) / 100); };
    return hundredths(matrix.a) + "x" + hundredths(matrix.d);
}

std::string BitmapMovieClip::buildId(std::string_view baseId, const Options& options) {
    if (UtilsMatrix::hasNoScale(options.concatMtrx)) return std::string(baseId);
    return fmt::format("{}_{}", baseId, matrixToId(options.concatMtrx));
}

std::string BitmapMovieClip::getBuildId(std::string_view baseId, const std::optional<Options>& options) {
    return buildId(baseId, setTransforms(options));
}

const std::vector<std::string>* BitmapMovieClip::getIdsFromBaseId(std::string_view baseId) {
    const auto& ids = Cache::getInstance().baseIdToId;
    const auto found = ids.find(baseId);
    // The list is the live one and changes with the cache. After a flush it may be empty rather
    // than null, as the entry of a base id is never removed.
    return found == ids.end() ? nullptr : &found->second;
}

const BitmapMovieClip::StoredDataTable& BitmapMovieClip::getRegisteredBMCDescriptions() {
    return Cache::getInstance().storedData;
}

std::shared_ptr<BitmapStoredData> BitmapMovieClip::getStoredData(std::string_view id) {
    const StoredDataTable& records = getRegisteredBMCDescriptions();
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

const BitmapMovieClipOptions* BitmapMovieClip::getStoredOptions(std::string_view id) {
    const auto record = getStoredData(id);
    // The pointer leads into the record, so it must not be kept across a flush.
    return record ? &record->options : nullptr;
}

double BitmapMovieClip::generate(std::string_view baseId, native::Sprite& clip, const std::optional<Options>& options,
                                 bool clone) {
    if (baseId.empty()) throw Error("the clip \"{}\" has no base id to be cached under", clip.name());
    const Options combined = setTransforms(options);
    const std::string id = buildId(baseId, combined);
    if (isGenerated(id)) return 0;

    const auto target = clone ? makeModelOf(clip, baseId) : shared(&clip);
    // The scale is applied on top of the matrix that the target has already.
    target->setMatrix(target->matrix().then(combined.concatMtrx));
    generateFrames(baseId, id, target, combined);
    // `generateFrames` has just cached this id, so the lookup cannot give null. The size is
    // rounded to hundredths: a drawing of 41,000 bits also reads 0, like one that was cached
    // before.
    const double megabytes = getStoredData(id)->getSize();
    if (Config::dev()) log::debug("bmc.generated {} - size : {} Mo.", id, toText(megabytes));

    if (auto* model = dynamic_cast<BitmapMovieClip*>(target.get())) {
        // Without its listeners the drawn clip no longer sets itself up or starts when it is added
        // to a stage. Without `clone` this happens to the caller's own clip.
        model->removeEventListeners(ADDED_TO_STAGE, model);
        model->removeEventListeners(REMOVED_FROM_STAGE, model);
    }
    return megabytes;
}

void BitmapMovieClip::generateFrames(std::string_view baseId, const std::string& id,
                                     const std::shared_ptr<native::Sprite>& target, const Options& options) {
    const RasterizeMgr rasteriser(target, {}, {}, options.isStabil());
    const auto record = std::make_shared<BitmapStoredData>(std::string(baseId), id);
    if (Config::dev()) log::debug("bmc.generateFrames {} - {}", id, target->definitionName());

    auto* timeline = dynamic_cast<TimelineClip*>(target.get());
    const bool isOptimised = options.isOptimFrames() || options.isOptimBounds();
    const auto draw = [&](int number) {
        // A bitmap clip used as a model has no cached id yet, so this call reaches its vector
        // timeline.
        if (timeline) timeline->gotoAndStop(number);
        RasterizedFrame frame = rasteriser.convertFrameInBmp(options);
        if (isOptimised) optimizeFrame(*record, *frame, number, rasteriser, options);
        return frame;
    };
    const int frameCount = timeline ? timeline->totalFrames() : 1;
    for (int number = 1; number <= frameCount; ++number) record->pushFrameData(draw(number));
    if (frameCount > 1 && isOptimised) {
        // Frame 1 may look different once the clip has looped. If not, it stays: later frames may share it.
        const RasterizedFrame looped = draw(1);
        if (!looksAlike(*looped, *record->getFrameData(1))) record->replaceFrameData(1, looped);
    }

    record->options = options;
    // Entered last: until all frames are drawn the id counts as not generated, and an error on the
    // way leaves both tables unchanged.
    Cache::getInstance().storedData[id] = record;
    Cache::getInstance().baseIdToId[record->baseId()].push_back(id);
}

void BitmapMovieClip::optimizeFrame(const BitmapStoredData& record, RasterizedInfos& frame, int number,
                                    const RasterizeMgr& rasteriser, const Options& options) {
    if (options.isOptimBounds()) frame.optimizeBounds(rasteriser);
    if (options.removeAlphaFromBorder()) frame.removeAlphaFromBorder();
    // Sharing comes last, so that the frame is compared in its final form with a predecessor that
    // went through the same steps. Frame 1 has no predecessor.
    if (number > 1 && options.isOptimFrames()) frame.tryShareFrame(record.getFrameData(number - 1));
}

std::int64_t BitmapMovieClip::getSize(std::string_view id) {
    const auto record = getStoredData(id);
    return record ? record->sizeInBits() : 0;
}

std::int64_t BitmapMovieClip::getTotalSize() {
    std::int64_t bits = 0;
    for (const auto& [id, record] : getRegisteredBMCDescriptions()) bits += record->sizeInBits();
    return bits;
}

void BitmapMovieClip::traceRegisteredBMC() {
    double megabytes = 0;
    for (const auto& [id, record] : getRegisteredBMCDescriptions()) {
        log::debug(",\"{}\"", record->toString());
        // Adds rounded sizes, so the sum can differ from `getTotalSize`: three records of 0.004
        // megabytes add up to 0.
        megabytes += record->getSize();
    }
    log::debug("total bitmaps: {:g}Mo", megabytes);
}

int BitmapMovieClip::findDoubleInList(const std::vector<std::string>& ids) {
    std::vector<RasterizedFrame> frames;
    for (const std::string& id : ids) {
        if (const auto record = getStoredData(id)) std::ranges::copy(record->framesData(), std::back_inserter(frames));
    }
    int count = 0;
    for (const RasterizedFrame& original : frames) {
        // Asked afresh on each turn, because a frame may have become a sharer in an earlier one.
        // The work grows with the square of the count: 100 frames mean up to 10,000 tries.
        if (original->clone()) continue;
        for (const RasterizedFrame& frame : frames) {
            if (frame->tryShareFrame(original)) ++count;
        }
    }
    return count;
}

void BitmapMovieClip::flushById(std::string_view id) {
    const auto record = getStoredData(id);
    if (!record) return;
    if (Config::dev()) log::debug("BitmapMovieClip::flushById::{}", id);
    // `id` may be a view of the very key or list entry that is erased here, as in `flush` and
    // `flushByBaseId`. From this point on only the record's own id is used, and `record` keeps the
    // data alive.
    Cache::getInstance().storedData.erase(record->id());
    std::erase(Cache::getInstance().baseIdToId[record->baseId()], record->id());
    // Must follow the erasing, or the flushed frames would be found as their own heirs, and
    // precede `destroy`, while the pictures can still be handed over.
    bequeathPictures(record);
    for (const RasterizedFrame& frame : record->framesData()) frame->destroy();
}

void BitmapMovieClip::flushByBaseId(std::string_view baseId) {
    // Each flush shortens this list by the id taken from its end, which is what ends the loop.
    const auto* ids = getIdsFromBaseId(baseId);
    while (ids && !ids->empty()) flushById(ids->back());
}

void BitmapMovieClip::flush() {
    // A reference to the live table, so the loop sees it shrink.
    const StoredDataTable& records = getRegisteredBMCDescriptions();
    while (!records.empty()) flushById(records.begin()->first);
}

void BitmapMovieClip::flushByPrefixe(std::string_view package, bool /*baseClassToo*/) {
    log::debug("BitmapMovieClip::flushByNamespace::{}", package);
}

}  // namespace ostrel
