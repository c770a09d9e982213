#include "vostrane/model/ParamsMgr.h"

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataFiles.h"

namespace vostrane {
namespace {

constexpr std::size_t MIN_LEVEL_COUNT = 100;

/// Past the levels of the file, each one takes this much more experience than the one before.
constexpr double LEVEL_STEP_GROWTH = 5000;

std::vector<double> readThresholds(const Xml& params) {
    std::vector<double> thresholds;
    for (const std::string& piece : split(params.child("MAX_LEVELS").attribute("val"), ",")) {
        thresholds.push_back(parseInt(piece));
    }
    if (thresholds.size() < 2) throw Error("{}: MAX_LEVELS needs at least two thresholds", params.source());

    while (thresholds.size() < MIN_LEVEL_COUNT) {
        const double lastStep = thresholds.back() - thresholds[thresholds.size() - 2];
        thresholds.push_back(thresholds.back() + lastStep + LEVEL_STEP_GROWTH);
    }
    return thresholds;
}

}  // namespace

void ParamsMgr::init() {
    init(readDataFile("params.xml"));
}

void ParamsMgr::init(const Xml& params) {
    const auto text = [&](std::string_view name) { return params.child(name).attribute("val"); };

    ALL_LEVEL = readThresholds(params);
    TRUE_LEVELS = toInt32(text("TRUE_LEVELS"));
    GIFT_TYPE_LITE = text("GIFT_TYPE_LITE");
    GIFT_TYPE_SEMENCE = text("GIFT_TYPE_SEMENCE");
    GIFT_TYPE_BETTERAVE = text("GIFT_TYPE_BETTERAVE");
    GIFT_TYPE_SUCRE = text("GIFT_TYPE_SUCRE");
    GIFT_TYPE_E10 = text("GIFT_TYPE_E10");
    GIFT_TYPE_E85 = text("GIFT_TYPE_E85");
    MAX_BETTERAVES_BY_SUB_FIELDS = toInt32(text("MAX_BETTERAVES_BY_SUB_FIELDS"));
    MIN_TO_MAX_DURATION = toInt32(text("MIN_TO_MAX_DURATION"));
    STARS2 = toNumber(text("STARS2"));
    STARS3 = toNumber(text("STARS3"));
    PRICE_UNIT_SUGAR = toInt32(text("PRICE_UNIT_SUGAR"));
    PRICE_UNIT_E10 = toInt32(text("PRICE_UNIT_E10"));
    PRICE_UNIT_E85 = toInt32(text("PRICE_UNIT_E85"));
}

int ParamsMgr::levelOf(int xp) const {
    for (auto level = ALL_LEVEL.size(); level-- > 0;) {
        if (xp > ALL_LEVEL[level]) return static_cast<int>(level);
    }
    return 0;
}

}  // namespace vostrane
