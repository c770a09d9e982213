/// The view of the town: its layers, its cells, the camera, and the clipping that keeps sprites only near the screen.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/display/DepthMgr.h"
#include "ostrel/display/StaticSprite.h"
#include "platform/core/Xml.h"
#include "vostrane/map/CellDalle.h"
#include "vostrane/map/CellIndex.h"
#include "vostrane/map/ClipWindow.h"
#include "vostrane/map/MapCamera.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

class LvlDParser;
class Mobile;
class MobileMgr;

/// Its own coordinates are map units. SpritesMgr.cpp holds the layers and the camera, SpritesMgrCells.cpp the cells.
class SpritesMgr : public Sprite {
public:
    /// The catalogue and the builder outlast the view.
    SpritesMgr(AssetsMgr& assets, LvlDParser& builder);
    ~SpritesMgr() override;

    /// Where every picture of the map, the menus and the shop comes from.
    AssetsMgr& assets() const { return _assets; }
    LvlDParser& builder() const { return _builder; }
    MobileMgr& mobileMgr() const { return *_mobileMgr; }

    /// Two layers above the town that scroll with it.
    Sprite& getXPContainer() const { return *_xpLayer; }
    Sprite& getMenuContainer() const { return *_menuLayer; }

    /// Removes the vehicles, the cells and their sprites.
    void destroy();

    // The level.

    /// The corners are inclusive diagonal coordinates, the centre is in map units.
    void setDim(Point topLeft, Point bottomRight, Point startCentre);
    int diagMapWidth() const;
    int diagMapHeight() const;

    /// Gives a cell its ground; none outside the level.
    std::shared_ptr<CellDalle> addDalleBase(const std::string& id, Point ij);
    std::shared_ptr<CellDalle> addDalleDecor(const std::string& id, Point ij);
    void setDalleBaseVar(const std::string& id, Point ij);
    void setDalleDecorVar(const std::string& id, Point ij);
    void addMeteo(const std::string& id, Point ij);
    void addMeteoRef(CellDalle& source, Point offset);

    /// The level repeats along a. None where no cell has been made yet.
    std::shared_ptr<CellDalle> getCellAtIJ(Point ij) const;

    /// Brings a cell position into the level's range of a, and answers by how much a has changed.
    int cycleIJ(Point& ij) const;

    /// By the ranks of the catalogue's variable "#BASE_DEPTH#".
    bool isBaseAbove(const CellDalle& cell, const CellDalle& other) const;

    /// A whole level at once, its start centre in map units, with no ties to the game model.
    void parseLvlD(const Xml& level);
    std::string toXMLString() const;
    static int fromGroupStrToGroupIndex(std::string_view text);

    // The camera.

    /// Once the level is complete. The ground and the roads are drawn from then on as they are at this moment.
    void setInitialView();

    /// Once the interface lies over the town: moves the view up or down as little as it takes for the farm and the shop
    /// to lie clear of those areas, in stage pixels, as the head-up display's counters and the friends bar.
    void keepStartClearOf(const std::vector<Rect>& covered);

    /// Moves the map with the finger: both points are in the coordinates of the view's parent, where a map unit is
    /// whatever the display scale makes it. Moves too small to shift the view by a whole unit add up until they do.
    void dragTo(Point from, Point to);

    /// Without the limits that a drag has.
    void scrollTo(Point centre);
    void slideTo(Point target);

    /// The map point in the middle of the screen.
    double midX() const { return MapCamera::HALF_SCREEN.x - x(); }
    double midY() const { return MapCamera::HALF_SCREEN.y - y(); }

    /// How many level widths the view is away from the level.
    int deltDiagMapWidth() const;
    bool isInScreen(Point xy) const;

    // What sprites and vehicles call.

    void regDisplay(MySprite& sprite);
    void unregDisplay(MySprite& sprite);
    void updateDecorDepth(const MySprite& sprite);

    void addMobileChild(Mobile& mobile);
    void removeMobileChild(Mobile& mobile);
    void setMobileDepth(const Mobile& mobile, double offset);

    int syncFr() const { return _syncFr; }
    void doFrame();
    void regFramingSprite(const Callback<>& onFrame);
    void unregFramingSprite(const Owner& owner);

    void onVIPOn();
    void onVIPOff();
    void regVIP(const Callback<>& on, const Callback<>& off);
    void unregVIP(const Owner& owner);

    static constexpr double getBonusMusicFrot() { return 0.2; }
    static constexpr double getBonusMusicFrotRot() { return 0.2; }
    static constexpr double getBonusMusicDerap() { return 0.1; }

private:
    using CellKey = std::pair<int, int>;

    void onCreated() override;
    void addToDecor(Sprite& item, double depth);
    void removeFromLayer(DisplayObject& item);
    /// Each layer loses those of its children together.
    void removeFromLayers(std::span<const DisplayObject* const> items);

    /// On the stage: the farm's and the shop's boxes, whole, and as far as a finger must reach them.
    struct KeptInView {
        std::vector<Rect> whole;
        std::vector<Rect> reach;
    };
    KeptInView keptInView() const;
    bool isInLevel(Point ij) const;
    /// What to take from a to bring the position into the first `period` columns from the level's left edge.
    double wrapShift(Point ij, int period) const;
    std::shared_ptr<CellDalle> findCell(Point ij) const;
    template <class Cell = CellDalle>
    const std::shared_ptr<CellDalle>& findOrMakeCell(Point ij);
    std::shared_ptr<CellDalle> cellForVariant(const std::string& id, Point ij, std::string_view operation) const;

    void moveClipWindow(const ClipWindow& window);
    void clipInCell(Point ij);
    /// The cell of that place whose sprites leave with the window, or none.
    std::shared_ptr<CellDalle> cellToClipOut(Point ij) const;
    void clipOut(const std::vector<std::shared_ptr<CellDalle>>& cells);
    void clipInLevel();

    AssetsMgr& _assets;
    LvlDParser& _builder;
    Point _topLeft;
    Point _bottomRight;
    Point _initXYView;
    /// The screen centre before the view's position is rounded to whole map units.
    Point _centre;
    MapCamera _camera{{}, {}};
    ClipWindow _window;
    std::map<std::string, int> _baseDepths;
    int _syncFr = 0;

    std::shared_ptr<StaticSprite> _baseLayer = create<StaticSprite>();
    std::shared_ptr<StaticSprite> _roadLayer = create<StaticSprite>();
    std::shared_ptr<StaticSprite> _decorLayer = create<StaticSprite>();
    std::shared_ptr<Sprite> _xpLayer = create<Sprite>();
    std::shared_ptr<Sprite> _menuLayer = create<Sprite>();
    std::shared_ptr<MobileMgr> _mobileMgr;
    DepthMgr _decorDepths{*_decorLayer};
    std::map<CellKey, std::shared_ptr<CellDalle>> _cells;
    /// The same cells, found in one step.
    CellIndex _cellIndex;
};

}  // namespace vostrane
