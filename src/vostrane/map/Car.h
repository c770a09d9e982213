/// A car that fades in at a road end, keeps to its lane along a route, and fades out at another end.
#pragma once

#include <optional>
#include <string>

#include "ostrel/assets/LabelAsset.h"
#include "vostrane/map/Heading.h"
#include "vostrane/map/Mobile.h"
#include "vostrane/map/MobileMgr.h"

namespace vostrane {

/// It does not decide whether it may go on: the traffic manager tells it to move or to stand.
class Car : public Mobile {
public:
    /// In diagonal coordinates, before `initialize`.
    void initStartAndGoal(Point start, Point goal);
    void initialize(SpritesMgr& view) override;
    void destroy() override;

    /// "Car" and the model make the radix of the pictures.
    virtual std::string_view carType() const { return "Car"; }
    int getNumAsset() const { return _numCar; }

    /// The way it faces; and, while a turn is planned, the ways before and after that turn.
    Heading currentState() const { return _state; }
    std::optional<Heading> prevState() const { return _prevState; }
    std::optional<Heading> nextState() const { return _nextState; }

    /// The cells still to reach.
    const Route& currentPath() const { return _path; }

    /// The cell that the traffic has given it: the one that it is driving into.
    std::shared_ptr<CellDalle> currentCell() const { return _lastCell.lock(); }
    void setNewCell(const std::shared_ptr<CellDalle>& cell) { _lastCell = cell; }

    /// Leaves that cell's list of vehicles.
    void leaveCell();

protected:
    virtual const Grid& getMap() const;
    virtual int chooseModel() const;
    virtual void turn(Heading heading);
    virtual void setModeAppear();
    virtual void setModeGoToGoal();
    virtual void haveReachGoal();
    void move() override;

    /// Builds the picture of the model that `chooseModel` gives, in place of the present one.
    void buildAsset();
    AssetInstance& body() const { return *_labelAsset->asset(); }

    /// Takes the route from a point to the goal, and answers the road cell on which it begins.
    Point planRoute(Point from, Point goal);

    /// Stands on a cell, in the lane that leads to the route's next cell.
    void enterLane(Point cell);

    /// Both answer whether the fade is over.
    bool fadeIn();
    bool fadeOut();
    void doActionGoToGoal();

private:
    Heading firstHeading() const;
    void planTurn(Point cell);
    void doActionTurn();
    void updateDepth();

    int _numCar = 1;
    Route _path;
    std::shared_ptr<LabelAsset> _labelAsset;
    Point _origine;
    Point _goal;
    /// Where the lane that the car is in meets the one that it turns into.
    Point _ijDiagTurn;
    Heading _state = Heading::Up;
    std::optional<Heading> _prevState;
    std::optional<Heading> _nextState;
    std::weak_ptr<CellDalle> _lastCell;
};

}  // namespace vostrane
