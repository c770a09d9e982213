/// Builds the town from the level file over several frames, then turns touches on it into drags and taps.
#pragma once

#include <memory>

#include "platform/display/TouchEvent.h"
#include "vostrane/map/LevelFile.h"
#include "vostrane/map/SpritesMgr.h"

namespace vostrane {

class GameMgr;

class LvlDParserEvent : public Event {
public:
    /// The map is complete and shown.
    static constexpr std::string_view LVLDPARSER_MAP_GENERATE = "LVLDPARSER_MAP_GENERATE";

    using Event::Event;
};

/// Its cells are bound to the player's farm and factories if there is a profile. The catalogue outlasts it.
class LvlDParser : public Sprite {
public:
    static constexpr std::size_t NODES_PARSED_PER_FRAME = 10;

    /// Throws when the level is malformed.
    LvlDParser(const Xml& level, AssetsMgr& assets);

    SpritesMgr& getSpMgr() const { return *_view; }

    /// From now on the map takes touches.
    void activeScroll();

    /// Answers whether the touch may act on a tile, being no part of a drag.
    bool onTouch(TouchEvent& event);
    bool isScrolling() const { return _isScrolling; }

private:
    void onCreated() override;
    void onBuildFrame();
    void addCell(const LevelCell& entry);
    void bindToModel(const std::shared_ptr<CellDalle>& cell, GameMgr& game) const;
    void completeBuild();

    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void onTouchTaken();
    void pickCell(const Touch& touch);
    void releasePickedCell() const;

    LevelFile _level;
    std::size_t _nextCell = 0;
    std::shared_ptr<SpritesMgr> _view;

    bool _isReady = false;
    /// In the stage's pixels.
    Point _startPoint;
    /// In this node's own units.
    Point _lastPoint;
    bool _isScrolling = false;
    bool _mayInteract = false;
    std::weak_ptr<CellDalle> _pickedCell;
};

}  // namespace vostrane
