/// The beet truck: it shuttles between the farm and a factory, full one way and empty the other, until it is sent away.
#pragma once

#include "vostrane/map/Car.h"
#include "vostrane/model/MapViews.h"

namespace vostrane {

class Truck final : public Car, public FarmTruck {
public:
    /// In diagonal coordinates, before `initialize`. The truck stops on the road cells nearest to them.
    void setFieldAndFactory(Point park, Point factory);

    std::string_view carType() const override { return "Truck"; }

    /// True on the way to the factory.
    bool isLoaded() const { return _isLoaded; }

    /// It goes at its next frame, without fading.
    void askDestroy() override;

    /// Shows the tractor that the player has now. The trailer follows at the next turn.
    void askUpdateAsset() override;
    void destroy() override;

private:
    const Grid& getMap() const override;
    int chooseModel() const override;
    void turn(Heading heading) override;
    void setModeAppear() override;
    void setModeGoToGoal() override;
    void haveReachGoal() override;

    void addRemorque(bool force = false);
    void freeRemorque();

    Point _factory;
    Point _subfield;
    bool _isLoaded = false;
    std::shared_ptr<AssetInstance> _remorque;
    /// The way that `_remorque` faces.
    std::optional<Heading> _lastDir;
    std::shared_ptr<StaticSprite> _remorqueContainer = create<StaticSprite>();
};

}  // namespace vostrane
