/// The cached frames of one clip at one scale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/effects/BitmapMovieClipOptions.h"
#include "ostrel/effects/RasterizedInfos.h"

namespace ostrel {

/// Shared, so that its frames can refer back to it. Frames are numbered from 1.
class BitmapStoredData : public std::enable_shared_from_this<BitmapStoredData> {
public:
    BitmapStoredData(std::string baseId, std::string id) : _baseId(std::move(baseId)), _id(std::move(id)) {}

    const std::string& baseId() const { return _baseId; }
    const std::string& id() const { return _id; }
    const std::vector<RasterizedFrame>& framesData() const { return _framesData; }
    int totalFrames() const { return static_cast<int>(_framesData.size()); }

    /// Null for a frame that does not exist.
    RasterizedFrame getFrameData(int frame) const;
    void pushFrameData(RasterizedFrame data);
    /// Throws for a frame that does not exist.
    void replaceFrameData(int frame, RasterizedFrame data);

    /// Of the frames that share no other frame's picture.
    std::int64_t sizeInBits() const;
    /// The same in megabytes, to two decimals.
    double getSize() const;
    std::string toString() const;

    /// What the pictures were drawn with.
    BitmapMovieClipOptions options;

private:
    std::string _baseId;
    std::string _id;
    std::vector<RasterizedFrame> _framesData;
};

}  // namespace ostrel
