/// The game's tuning parameters, from params.xml.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The values bear the names of their elements in the file.
class ParamsMgr : public Singleton<ParamsMgr> {
public:
    static constexpr std::string_view SUGAR_UNIT = " t";
    static constexpr std::string_view E_UNIT = " hL";

    /// Reads the file from the loader's registry.
    void init();

    /// Throws when the file gives fewer than two level thresholds.
    void init(const Xml& params);

    /// The highest level whose threshold `xp` exceeds.
    int levelOf(int xp) const;

    /// The experience threshold of each level; 100 entries or more.
    std::vector<double> ALL_LEVEL;
    int TRUE_LEVELS = 0;
    std::string GIFT_TYPE_LITE;
    std::string GIFT_TYPE_SEMENCE;
    std::string GIFT_TYPE_BETTERAVE;
    std::string GIFT_TYPE_SUCRE;
    std::string GIFT_TYPE_E10;
    std::string GIFT_TYPE_E85;
    int MAX_BETTERAVES_BY_SUB_FIELDS = 0;
    int MIN_TO_MAX_DURATION = 0;
    double STARS2 = 0;
    double STARS3 = 0;
    int PRICE_UNIT_SUGAR = 0;
    int PRICE_UNIT_E10 = 0;
    int PRICE_UNIT_E85 = 0;
};

}  // namespace vostrane
