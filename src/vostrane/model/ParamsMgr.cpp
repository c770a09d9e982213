/*
 * Loads the game's settings from params.xml and converts experience into a level. Numbers are
 * checked as they are read, while the gift types are taken as plain text. The level table is read
 * from the file, then extended by rule up to a minimum size, and levelOf searches the result.
 */
#include "vostrane/model/ParamsMgr.h"

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/DataValues.h"

namespace vostrane {
namespace {

constexpr std::size_t MIN_LEVEL_COUNT = 100;

/// Past the levels of the file, each one takes this much more experience than the one before.
constexpr double LEVEL_STEP_GROWTH = 5000;

/// Each threshold above the one before it, or a level would be reached with no experience at all.
std::vector<double> readThresholds(const Xml& params) {
    const Xml levels = params.child("MAX_LEVELS");
    // Without a MAX_LEVELS element the place falls back to its parent, so that an error still says
    // where to look.
    const std::string place = fmt::format("{} val", placeOf(levels ? levels : params));
    std::vector<double> thresholds;
    for (const std::string& piece : split(levels.attribute("val"), ",")) {
        const double threshold = checkNumber(piece, kinds::COUNT, place);
        if (!thresholds.empty()) requireAbove(threshold, thresholds.back(), place, "the threshold");
        thresholds.push_back(threshold);
    }
    // The extension below starts from the last step, which takes two thresholds to measure.
    if (thresholds.size() < 2) throw Error("{}: MAX_LEVELS needs at least two thresholds", params.source());

    while (thresholds.size() < MIN_LEVEL_COUNT) {
        const double lastStep = thresholds.back() - thresholds[thresholds.size() - 2];
        // If the file ended with 10000 and 30000, the last step would be 20000 and the next
        // thresholds 55000 and 85000. The steps keep growing, so the table goes on rising. A file
        // with 100 thresholds or more is left as it is.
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
    const auto whole = [&](std::string_view name, const NumberKind& kind) {
        return readWholeChildAttribute(params, name, "val", kind);
    };
    const auto factor = [&](std::string_view name) { return readChildAttribute(params, name, "val", kinds::FACTOR); };

    ALL_LEVEL = readThresholds(params);
    TRUE_LEVELS = whole("TRUE_LEVELS", kinds::COUNT);
    GIFT_TYPE_LITE = text("GIFT_TYPE_LITE");
    GIFT_TYPE_SEMENCE = text("GIFT_TYPE_SEMENCE");
    GIFT_TYPE_BETTERAVE = text("GIFT_TYPE_BETTERAVE");
    GIFT_TYPE_SUCRE = text("GIFT_TYPE_SUCRE");
    GIFT_TYPE_E10 = text("GIFT_TYPE_E10");
    GIFT_TYPE_E85 = text("GIFT_TYPE_E85");
    MAX_BETTERAVES_BY_SUB_FIELDS = whole("MAX_BETTERAVES_BY_SUB_FIELDS", kinds::POSITIVE_COUNT);
    // A mission's duration is multiplied by this to give its time limit, so a zero would leave a
    // run no time at all.
    MIN_TO_MAX_DURATION = whole("MIN_TO_MAX_DURATION", kinds::POSITIVE_COUNT);
    STARS2 = factor("STARS2");
    STARS3 = factor("STARS3");
    // Three stars for the fastest runs, two for the next: the bounds may meet, not cross.
    requireNotBelow(STARS2, STARS3, fmt::format("{}: <STARS2>", params.source()), "STARS2");
    PRICE_UNIT_SUGAR = whole("PRICE_UNIT_SUGAR", kinds::COUNT);
    PRICE_UNIT_E10 = whole("PRICE_UNIT_E10", kinds::COUNT);
    PRICE_UNIT_E85 = whole("PRICE_UNIT_E85", kinds::COUNT);
}

int ParamsMgr::levelOf(int xp) const {
    // Goes from the highest level down, so the first threshold passed gives the answer. The test
    // comes before the decrement, which lets the unsigned index end at 0 without wrapping, even on
    // an empty table.
    for (auto level = ALL_LEVEL.size(); level-- > 0;) {
        // A threshold must be exceeded and not just met: with 0, 100 and 300, an xp of 100 is
        // still level 0, 101 is level 1 and 301 is level 2.
        if (xp > ALL_LEVEL[level]) return static_cast<int>(level);
    }
    return 0;
}

}  // namespace vostrane
