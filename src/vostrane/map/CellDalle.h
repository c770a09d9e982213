/// One position of the diamond map, and the coordinate systems of the map.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "vostrane/map/Heading.h"

namespace vostrane {

class Car;
class DalleBase;
class DalleDecor;
class MySprite;
class SpriteClass;
class SpritesMgr;

/// A cell holds the ids of its ground and decor tiles, their sprites while it is clipped in, and the vehicles that
/// have the right to it. Its view owns it.
///
/// Cell coordinates (i, j), with i + j even, count half tiles to the right and downwards. Diagonal coordinates (a, b)
/// follow the sides of the diamonds: a goes up and right, b down and right. (x, y) are map units.
class CellDalle : public Object {
public:
    static constexpr int DALLE_WIDTH = 280;
    static constexpr int DALLE_HEIGHT = 135;

    static constexpr std::string_view BORDER_NAME_NE = "1000";
    static constexpr std::string_view BORDER_NAME_SE = "0100";
    static constexpr std::string_view BORDER_NAME_SW = "0010";
    static constexpr std::string_view BORDER_NAME_NW = "0001";
    static constexpr std::string_view BORDER_NAME_NONE = "0000";

    static Point ij2ijDiag(Point ij) { return {(ij.x - ij.y) / 2, (ij.x + ij.y) / 2}; }
    static Point ijDiag2ij(Point ab) { return {ab.x + ab.y, ab.y - ab.x}; }
    static Point ij2xy(Point ij) { return {ij.x * DALLE_WIDTH / 2, ij.y * DALLE_HEIGHT / 2}; }
    static Point ijDiag2xy(Point ab) { return ij2xy(ijDiag2ij(ab)); }
    static Point xy2ijDiag(Point xy);
    static Point xy2ij(Point xy) { return ijDiag2ij(xy2ijDiag(xy)); }

    /// The cell whose diamond holds the point.
    static Point xy2ijRound(Point xy) { return ijDiag2ij(roundPoint(xy2ijDiag(xy))); }

    /// For the centre of a cell.
    static Point xy2ijDiagRound(Point xy);

    /// Halves go up.
    static Point roundPoint(Point point);
    static std::string stringTraceIJ(Point ij);

    CellDalle(int i, int j, SpritesMgr& view);
    ~CellDalle() override;

    int i() const { return _i; }
    int j() const { return _j; }
    Point ij() const { return {static_cast<double>(_i), static_cast<double>(_j)}; }
    std::string id() const;
    SpritesMgr& spMgr() const { return _spMgr; }

    /// Empty for none.
    const std::string& baseAssetId() const { return _baseAssetId.text; }
    const std::string& decorAssetId() const { return _decorAssetId.text; }
    const std::string& meteoAssetId() const { return _meteoAssetId; }

    /// None while the cell is clipped out.
    const std::shared_ptr<DalleBase>& base() const { return _base; }
    const std::shared_ptr<DalleDecor>& decor() const { return _decor; }
    bool isClipIn() const { return _isClipIn; }

    /// The first id of the right kind stays; any other is logged and ignored. Unknown ids throw.
    void setBaseId(const std::string& id);
    virtual void setDecorId(const std::string& id, bool parsing);

    /// Swaps an id for one whose class derives from the present one's.
    void setBaseVar(const std::string& id);
    void setDecorVar(const std::string& id);

    /// Builds the missing sprites, `offset` away from the cell's own place. A cell without ids becomes ice.
    void clipIn(Point offset = {});
    void clipOut();

    const SpriteClass& getDalleClassFromAssetId(const std::string& id) const;

    std::vector<std::shared_ptr<Car>> mobiles() const;
    bool isRegister(const Car& mobile) const;

    /// False when the vehicle is already listed.
    bool addMobile(Car& mobile);

    /// Also gives up the reservation of the way that the vehicle faces.
    void remMobile(const Car& mobile);

    /// Whether the car may come in; if so, the way by which it will leave is reserved.
    bool cellClear(const Car& car);

    /// The cell's place in the repetition of the level that is nearest to the middle of the screen.
    Point XY() const;
    Point XYGlobal() const;

    bool testHit(const MySprite& sprite) const;
    double getEnvDerap(const MySprite& sprite) const;

    /// Gives the cell a weather, and tells the cells that this weather also covers.
    void addMeteo(const std::string& id);
    void addMeteoRef(CellDalle& source);
    const std::map<std::string, std::weak_ptr<CellDalle>>& meteoCells() const { return _meteoCells; }

    std::string toXMLString() const;

protected:
    void clearDecorId() { _decorAssetId.assign({}); }

private:
    /// A tile's asset id, with the class of its sprite once a sprite has been built: the scrolling clips a cell in
    /// again and again, and the class is the same until the id changes.
    struct TileId {
        void assign(std::string id) {
            text = std::move(id);
            kind = nullptr;
        }

        std::string text;
        /// Found for `text`; none until the first build.
        const SpriteClass* kind = nullptr;
    };

    template <class Kind>
    void setId(TileId& slot, const std::string& id, std::string_view operation);
    void setVariant(TileId& slot, const std::string& id, std::string_view operation);

    template <class Kind>
    std::shared_ptr<Kind> buildSprite(std::string_view prefix, TileId& tile, Point position);

    bool& reservation(Heading heading) { return _carrefourDirArray.at(static_cast<std::size_t>(heading)); }

    TileId _baseAssetId;
    TileId _decorAssetId;
    std::string _meteoAssetId;
    int _i;
    int _j;
    std::shared_ptr<DalleBase> _base;
    std::shared_ptr<DalleDecor> _decor;
    std::vector<std::weak_ptr<Car>> _mobiles;
    std::map<std::string, std::weak_ptr<CellDalle>> _meteoCells;
    SpritesMgr& _spMgr;
    bool _isClipIn = false;
    std::array<bool, 4> _carrefourDirArray{};
};

}  // namespace vostrane
