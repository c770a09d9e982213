/// The tiles of the three factories. A tap opens the factory's menu.
#pragma once

#include "vostrane/map/DalleDecorInteractive.h"

namespace vostrane {

class DalleDecorFactory : public DalleDecorInteractive {
public:
    /// Where the menu may go: above the building, on its right, below it and on its left. None when not marked.
    std::shared_ptr<TemplateInstance> mcPosMenu() const { return marker("mcPosMenu"); }
    std::shared_ptr<TemplateInstance> mcPosMenu1() const { return marker("mcPosMenu1"); }
    std::shared_ptr<TemplateInstance> mcPosMenu2() const { return marker("mcPosMenu2"); }
    std::shared_ptr<TemplateInstance> mcPosMenu3() const { return marker("mcPosMenu3"); }

    virtual std::string_view getHitAreaName() const { return ""; }

protected:
    void buildAsset(const std::string& assetId) override;
    void askClick(const Touch& touch) override;
};

class DalleDecorFactorySugar : public DalleDecorFactory {
public:
    std::string_view getHitAreaName() const override { return "hitArea_factorySugar"; }
};

class DalleDecorFactoryE10 : public DalleDecorFactory {
public:
    std::string_view getHitAreaName() const override { return "hitArea_factoryE10"; }
    double getHintDepth() const override { return y() - DEPTH_SETBACK; }

private:
    static constexpr double DEPTH_SETBACK = 50;
};

class DalleDecorFactoryE85 : public DalleDecorFactory {
public:
    std::string_view getHitAreaName() const override { return "hitArea_factoryE85"; }
    double getHintDepth() const override { return y() - DEPTH_SETBACK; }

private:
    static constexpr double DEPTH_SETBACK = 100;
};

}  // namespace vostrane
