/// The tiles that stand on the ground, and the simple ones among them.
#pragma once

#include "vostrane/map/Dalle.h"

namespace vostrane {

class DalleDecor : public Dalle {
public:
    virtual bool testHit(const MySprite& /*sprite*/) const { return false; }
    Layer layer() const override { return Layer::Decor; }

protected:
    std::string_view dalleType() const override { return "Decor"; }
};

class DalleDecorForest : public DalleDecor {
public:
    double getEnvFrotOn(const MySprite& /*sprite*/) const override { return ENV_FROT_LOW; }
};

class DalleDecorConstruction : public DalleDecor {};

class DalleRiver : public DalleDecor {
protected:
    std::string_view dalleType() const override { return "River"; }
};

/// Fills the cells that the level says nothing about.
class DalleIce : public DalleDecor {
public:
    static constexpr int VARIANTS = 15;

protected:
    std::string_view dalleType() const override { return "Ice"; }
};

}  // namespace vostrane
