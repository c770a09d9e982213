/// A piece of road. The traffic reads the cells' ids; the tile offers the geometry that its template describes.
#pragma once

#include "vostrane/map/DalleDecor.h"

namespace vostrane {

/// Borders are numbered 1 to 4: NE, SE, SW, NW. The template has a marker "S1" to "S4" on each open border, and
/// markers "S1_S3_0", "S1_S3_1"... along the way between two. Vectors and angles are in the template's space,
/// stretched vertically so that the diamond is a square. Asking for a marker that is not there throws.
class DalleRoad : public DalleDecor {
public:
    static constexpr std::string_view BRIDGE_QUALIFIER = "_bridge";
    static constexpr std::string_view TEMPLATE_ZONE = "mcZone";
    static constexpr std::string_view TEMPLATE_FULL_ZONE = "mcFullZone";
    static constexpr std::string_view BORDER_RADIX = "S";
    static constexpr int MAX_BORDER = 4;
    static constexpr double PROXIMITY = 1;
    static constexpr double DELT_ORIENT_MAX = 80;
    static constexpr double ROAD_FROT = 0.15;
    static constexpr double ROAD_FROT_ROT = 0;
    static constexpr double ROAD_DERAP = 0.3;

    /// Off the road's surface, those of the ground.
    double getEnvFrotOn(const MySprite& sprite) const override;
    double getEnvFrotRotOn(const MySprite& sprite) const override;
    double getEnvDerapOn(const MySprite& /*sprite*/) const override { return ROAD_DERAP; }
    double getFrot() const override { return ROAD_FROT; }
    double getFrotRot() const override { return ROAD_FROT_ROT; }
    double getDerap() const override { return ROAD_DERAP; }
    Layer layer() const override { return Layer::Roads; }

    /// In degrees; not-a-number for anything but a border.
    static double getToDirBorder(int border);

    /// In radians.
    double getToDirBorderFrom(int border, const MySprite& sprite) const;

    /// The open border that a sprite on the road is heading for, or -1.
    int seekRoadBorder(const MySprite& sprite) const;

    /// Straight on if that border is open, else a side at random; 0 in a dead end.
    int getDestBorder(int from) const;
    Point getDir(int border) const;

    /// How far past the border a move of `speed` takes the sprite; 0 when it just gets there, -1 when it does not.
    double getPastBorderDist(const MySprite& sprite, int border, double speed) const;

    /// The way between two borders has `getNbSeg` segments, and so the points 0 to that count.
    int getNbSeg(int from, int to) const;
    Point getSegPt(int index, int from, int to, int segments) const;
    Point getSegDist(int from, int to, int index, int segments) const;

    /// None when no road tile is shown on that side.
    std::shared_ptr<DalleRoad> getNextRoad(int border) const;

    bool isOnRoad(const MySprite& sprite, bool full = false) const;
    bool isGPtOnRoad(Point global, bool full = false) const;

protected:
    std::string_view dalleType() const override { return "Road"; }

private:
    bool isOpen(int border) const;
    Point markerPosition(const std::string& name) const;
    Point towardsBorder(const MySprite& sprite, int border) const;
};

}  // namespace vostrane
