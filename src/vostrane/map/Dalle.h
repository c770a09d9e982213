/// A tile. Its asset id is "dalle", its type, its matter if it has one, "_" and a variant.
#pragma once

#include "vostrane/map/MySprite.h"

namespace vostrane {

class Dalle : public MySprite {
public:
    static constexpr std::string_view DALLE_RADIX = "dalle";
    static constexpr std::string_view DATA_CLASS = "class";
    static constexpr std::string_view DEFAULT_VAR = "normal";

    // Grip: friction, rotational friction and skid.
    static constexpr double ENV_FROT_ICE = 0.125;
    static constexpr double ENV_FROT_VERY_LOW = 0.16;
    static constexpr double ENV_FROT_LOW = 0.2;
    static constexpr double ENV_FROT_MED = 0.23;
    static constexpr double ENV_FROT_HIGH = 0.28;
    static constexpr double ENV_FROT_ROT_LOW = 0;
    static constexpr double ENV_FROT_ROT_MED = 0;
    static constexpr double ENV_FROT_ROT_HIGH = 0;
    static constexpr double ENV_DERAP_LOW = 0.1;
    static constexpr double ENV_DERAP_MED = 0.7;
    static constexpr double ENV_DERAP_HIGH = 1;

    /// "dalleBasePlain_normal2" is the radix "dalleBase" and the rest, "Plain_normal2".
    std::string getDalleRadixTypeId() const;
    std::string getDalleMatterVarId() const;

    /// The grip that the tile gives a sprite on it.
    virtual double getEnvFrotOn(const MySprite& /*sprite*/) const { return ENV_FROT_VERY_LOW; }
    virtual double getEnvFrotRotOn(const MySprite& /*sprite*/) const { return ENV_FROT_ROT_LOW; }
    virtual double getEnvDerapOn(const MySprite& /*sprite*/) const { return ENV_DERAP_LOW; }

    /// The tile's own grip.
    virtual double getFrot() const { return 0; }
    virtual double getFrotRot() const { return 0; }
    virtual double getDerap() const { return 0; }

protected:
    virtual std::string_view dalleType() const { return ""; }
};

}  // namespace vostrane
