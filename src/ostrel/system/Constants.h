/// The screen's size and how the design space lies on it. The launcher fills it in once.
#pragma once

#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/core/Shapes.h"
#include "platform/core/Singleton.h"

namespace ostrel {

/// Read as `Constants::getInstance().GameRatio`. The initial values describe a screen of exactly the design size.
struct Constants : Singleton<Constants> {
    static constexpr bool isDesktopRuntime = false;
    static constexpr bool SimulateMultiTouch = false;
    static constexpr bool SCALE_FILTERS = true;
    static constexpr double FRAME_RATE = 31;

    /// The design space, and its central area that is always on the screen.
    static constexpr int REFERENCE_WIDTH = 2048;
    static constexpr int REFERENCE_HEIGHT = 1536;
    static constexpr int USABLE_WIDTH = 2048;
    static constexpr int USABLE_HEIGHT = 1365;

    /// The texture tiers and their pixels per design unit.
    static constexpr std::string_view HD = "HD";
    static constexpr std::string_view MD = "MD";
    static constexpr std::string_view LD = "LD";
    static constexpr double HD_RATIO = 1;
    static constexpr double MD_RATIO = 0.5;
    static constexpr double LD_RATIO = 0.25;

    /// The screen, in pixels.
    Rect ViewPort{0, 0, REFERENCE_WIDTH, REFERENCE_HEIGHT};
    int GameWidth = REFERENCE_WIDTH;
    int GameHeight = REFERENCE_HEIGHT;
    int CenterX = REFERENCE_WIDTH / 2;
    int CenterY = REFERENCE_HEIGHT / 2;

    /// Pixels per design unit at which the usable area fits; it is split into the tier's factor and a scale on top.
    double GameRetainedRatio = 1.5;
    std::string TextureType{MD};
    double GameRatio = 1;
    double GameScale = 1;
    double GUIExportRatio = 3.08;

    /// How many pixels of the design space lie left of and above the screen.
    double GameOffsetX = 0;
    double GameOffsetY = 0;

    /// The screen's corners in design units, set by the game's root object.
    Point SCREEN_TOP_LEFT;
    Point SCREEN_BOTTOM_RIGHT{REFERENCE_WIDTH, REFERENCE_HEIGHT};

    /// The scale of a root whose children are in design units.
    double rootScale() const { return GameScale * GameRatio; }

    /// The whole screen in design units.
    Rect screenBounds() const {
        const double scale = rootScale();
        return {GameOffsetX / scale, GameOffsetY / scale, GameWidth / scale, GameHeight / scale};
    }
};

}  // namespace ostrel
