#include "vostrane/model/Catalogues.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "ostrel/system/Config.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataFiles.h"

namespace vostrane {
namespace {

FactoryRate readRate(const Xml& entry) {
    const FactoryRate rate{childNumber(entry, "ratio"), childInt(entry, "duration")};
    if (!std::isfinite(rate.ratio) || rate.ratio <= 0 || rate.duration <= 0) {
        throw Error("{}: <{}> needs a positive ratio and duration", entry.where(), entry.name());
    }
    return rate;
}

/// A cycle of automatic steps would never come to rest.
void requireManualStep(const StepsMgr& steps) {
    for (int step = 0; step < steps.getNbSteps(); ++step) {
        if (!steps.isStepAutomatic(step)) return;
    }
    throw Error("steps.xml: no step needs a vehicle");
}

}  // namespace

Gains Gains::fromXML(const Xml& gains) {
    const auto amount = [&](std::string_view name) { return toInt32(gains.child(name).attribute("value")); };
    return {amount("code"), amount("welcome"), amount("dailybase"), amount("dailyfan")};
}

SharedCatalogues Catalogues::read(const Files& files, bool lite) {
    const auto parse = [&](std::string_view name) { return parseDataFile(name, files(name)); };

    auto catalogues = std::make_shared<Catalogues>();
    catalogues->lite = lite;
    catalogues->params.init(parse("params.xml"));
    catalogues->items.initialize(parse("items.xml"));
    catalogues->steps.initialize(parse("steps.xml"));
    requireManualStep(catalogues->steps);

    const Xml factories = parse("factories.xml");
    for (const Product product : PRODUCTS) {
        catalogues->factories[product] = readRate(factories.requireChild(namesOf(product).id));
    }

    catalogues->gains = Gains::fromXML(parse("gains.xml"));
    catalogues->missions = parse("missions.xml");
    if (const auto tutorial = files("tutorial.xml"); tutorial && !trim(*tutorial).empty()) {
        catalogues->tutorial = Xml::parse(*tutorial, "tutorial.xml");
    }
    return catalogues;
}

SharedCatalogues Catalogues::fromRegistry() {
    // Each friend's profile asks for them, and parsing the files took a tenth of the frame that shows one. They are
    // read again only when the mode or the text of a file that the last reading used has changed.
    struct Reading {
        bool lite = false;
        std::vector<std::pair<std::string, std::optional<std::string>>> files;
        SharedCatalogues catalogues;
    };
    static std::optional<Reading> last;
    const bool lite = Config::flag("lite");
    const auto unchanged = [](const auto& file) { return findRegisteredText(file.first) == file.second; };
    if (last && last->lite == lite && std::ranges::all_of(last->files, unchanged)) return last->catalogues;

    Reading now{.lite = lite};
    now.catalogues = read(
        [&now](std::string_view name) {
            auto text = findRegisteredText(name);
            now.files.emplace_back(name, text);
            return text;
        },
        lite);
    last = std::move(now);
    return last->catalogues;
}

}  // namespace vostrane
