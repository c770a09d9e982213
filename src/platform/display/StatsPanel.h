/// The statistics panel: frames a second, texture memory and draw calls, refreshed twice a second.
#pragma once

#include "platform/core/Clock.h"
#include "platform/display/Image.h"

namespace platform {

struct FrameStats;

class StatsPanel final : public Image {
public:
    StatsPanel();

    void setMagnification(double factor);
    void countFrame(const FrameStats& stats);

private:
    void refresh(double framesPerSecond, int drawCalls);

    Milliseconds _countingSince;
    int _frames = 0;
};

}  // namespace platform
