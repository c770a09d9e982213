/*
 * Keeps the frames drawn for one id, numbered from 1, and adds up the memory they take.
 */
#include "ostrel/effects/BitmapStoredData.h"

#include "platform/core/Convert.h"
#include "platform/core/Error.h"

namespace ostrel {
namespace {

constexpr double BITS_PER_MEGABYTE = 8 * 1024 * 1024;

}  // namespace

RasterizedFrame BitmapStoredData::getFrameData(int frame) const {
    return frame >= 1 && frame <= totalFrames() ? _framesData[frame - 1] : nullptr;
}

void BitmapStoredData::pushFrameData(RasterizedFrame data) {
    // The link back is weak, as the record owns its frames and a strong one would keep both alive
    // forever. The record must already be held by a shared pointer, or the link is empty.
    data->setStoredData(weak_from_this());
    _framesData.push_back(std::move(data));
}

void BitmapStoredData::replaceFrameData(int frame, RasterizedFrame data) {
    if (!getFrameData(frame)) throw Error("the bitmap clip \"{}\" has no frame {}", _id, frame);
    data->setStoredData(weak_from_this());
    _framesData[frame - 1] = std::move(data);
}

std::int64_t BitmapStoredData::sizeInBits() const {
    std::int64_t bits = 0;
    for (const RasterizedFrame& frame : _framesData) {
        // A shared picture is counted at its owner only.
        if (!frame->clone()) bits += frame->size;
    }
    return bits;
}

double BitmapStoredData::getSize() const {
    // Rounds to hundredths: 1,000,000 bits give 11.92, then 12, then 0.12.
    return roundHalfUp(static_cast<double>(sizeInBits()) * 100 / BITS_PER_MEGABYTE) / 100;
}

std::string BitmapStoredData::toString() const {
    return fmt::format("{} size={}Mo", _id, toText(getSize()));
}

}  // namespace ostrel
