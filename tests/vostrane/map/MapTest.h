/// The base of the map's tests: the shipped pictures on a screen, under a shell that only takes notes.
#pragma once

#include "ostrel/assets/AssetsMgr.h"
#include "support/FakeShell.h"
#include "support/ScreenTest.h"
#include "vostrane/map/LvlDParser.h"
#include "vostrane/model/GameMgr.h"

namespace vostrane {

struct MapTest : support::ScreenTest {
    /// Lays the design space on a screen of that size, and loads the pictures of its tier.
    void loadPackage(int width = 1024, int height = 768);

    /// The shipped town, for a new player.
    void buildTown();

    /// A level of grass, a row for each b, with no farm. Its roads are "-" along a, "|" along b, "+" for a crossing,
    /// "o" for an end and ":" for a dirt crossing; "t" is a wood.
    static Xml levelOf(const std::vector<std::string>& rows);
    void build(const Xml& level);

    GameMgr& newPlayer();

    /// Puts a sub-field half-way through a step, or at its beginning, and redraws it.
    void setStep(int row, int column, int step, bool working);
    void buy(std::string_view itemId);

    SpritesMgr& view() const { return map->getSpMgr(); }
    std::shared_ptr<CellDalle> cellAt(Point ab) const { return view().getCellAtIJ(CellDalle::ijDiag2ij(ab)); }
    Point onScreen(Point ab) const { return view().localToGlobal(CellDalle::ijDiag2xy(ab)); }

    void runFrame() override;

    support::FakeShell* shell = &support::FakeShell::install({.popups = false, .social = false});
    std::shared_ptr<AssetsMgr> assets;
    std::shared_ptr<LvlDParser> map;
    GameMgr* game = nullptr;
};

}  // namespace vostrane
