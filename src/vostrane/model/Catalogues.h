/// Everything that the rules read from the game's data files, as one read-only snapshot that profiles share.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "vostrane/model/ItemsMgr.h"
#include "vostrane/model/ParamsMgr.h"
#include "vostrane/model/Product.h"
#include "vostrane/model/StepsMgr.h"

namespace vostrane {

struct Catalogues;
using SharedCatalogues = std::shared_ptr<const Catalogues>;

/// An entry of factories.xml.
struct FactoryRate {
    /// Units of product per beet.
    double ratio = 1;
    /// Seconds per beet at speed 1.
    int duration = 1;
};

/// The coins of gains.xml.
struct Gains {
    static Gains fromXML(const Xml& gains);

    int code = 0;
    int welcome = 0;
    int dailyBase = 0;
    int dailyFan = 0;
};

struct Catalogues {
    /// The text of a data file by its name, or nothing when there is no such file.
    using Files = std::function<std::optional<std::string>(std::string_view name)>;

    /// Throws an Error that names the file that is missing or malformed. Only tutorial.xml may be missing.
    static SharedCatalogues read(const Files& files, bool lite = false);

    /// From the loader's registry and the configuration, as they are now.
    static SharedCatalogues fromRegistry();

    ParamsMgr params;
    ItemsMgr items;
    StepsMgr steps;
    PerProduct<FactoryRate> factories;
    Gains gains;
    Xml missions;
    Xml tutorial;

    /// In lite mode quizzes are recorded apart, and quizzes and codes pay tickets.
    bool lite = false;
};

}  // namespace vostrane
