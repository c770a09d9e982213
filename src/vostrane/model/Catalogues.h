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

/// A mission of missions.xml, with its numbers read by their kinds.
struct MissionDescript {
    /// Throws an Error that names the mission and the value that the rules cannot hold.
    explicit MissionDescript(const Xml& mission);

    std::string id;
    /// The level from which the mission is offered.
    int requiredLevel = 0;
    /// Each at least 0 and one of them above: a mission that asks for nothing would be won as it starts. A product
    /// that the file does not name has none.
    MissionGoals goals;
    /// The seconds against which stars are given.
    int duration = 0;
    int coins = 0;
    int tickets = 0;
    int xp = 0;
    Xml node;
};

struct Catalogues {
    /// The text of a data file by its name, or nothing when there is no such file.
    using Files = std::function<std::optional<std::string>(std::string_view name)>;

    /// Throws an Error that names the file that is missing or malformed, and the value, order or id in it that the
    /// rules cannot hold. Only tutorial.xml and success.xml may be missing.
    static SharedCatalogues read(const Files& files, bool lite = false);

    /// From the loader's registry and the configuration, as they are now.
    static SharedCatalogues fromRegistry();

    /// Null for an id that names no mission.
    const MissionDescript* findMission(std::string_view id) const;

    ParamsMgr params;
    ItemsMgr items;
    StepsMgr steps;
    PerProduct<FactoryRate> factories;
    Gains gains;
    Xml missions;
    /// The missions in the order of the file, which is that of their levels, the first open at level 0.
    std::vector<MissionDescript> missionDescripts;
    Xml tutorial;
    /// The achievements, when the files have them.
    Xml successes;

    /// In lite mode quizzes are recorded apart, and quizzes and codes pay tickets.
    bool lite = false;
};

}  // namespace vostrane
