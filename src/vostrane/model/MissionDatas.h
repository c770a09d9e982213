/// A mission of missions.xml, as it is offered in the list or as the run under way.
#pragma once

#include <memory>

#include "vostrane/model/Catalogues.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

class MissionDatasLose;
class MissionDatasWon;

/// A run as the server has confirmed it.
struct ConfirmedRun {
    ServerTime start = 0;
    ServerTime end = 0;
    Quantities offsets;
};

/// A record that names no mission of the catalogue has no goals, zeros and empty texts.
class MissionDatas {
public:
    static constexpr int MAX_STARS = 3;

    /// A goal as it is written in the file, with its unit and without.
    struct GoalText {
        std::string text;
        std::string nb;
    };

    MissionDatas() = default;
    MissionDatas(const MissionDatas&) = default;
    MissionDatas& operator=(const MissionDatas&) = default;
    virtual ~MissionDatas() = default;

    /// From a mission of the profile document; without one the record stays empty.
    virtual void initialize(const Xml& node, const SharedCatalogues& catalogues);
    virtual void writeTo(Xml node) const;

    /// From a mission of the catalogue.
    void fromDescript(const Xml& node, const SharedCatalogues& catalogues);

    /// The keyed form, through which one kind of record becomes another.
    virtual Value toObject() const;
    virtual void fromObject(const Value& object, const SharedCatalogues& catalogues);

    virtual void fix(const ConfirmedRun& run) { _start = run.start; }

    const std::string& getId() const { return _id; }
    ServerTime getStart() const { return _start; }
    /// The id of this run.
    const std::string& getUnique() const { return _unique; }
    bool isValid() const { return _start > 0; }
    virtual bool isActive() const { return _start > 0; }

    /// The time limit of the run.
    ServerTime getMaxTime() const { return sum(_start, getDurationMax()); }

    void askStart(int counter, ServerTime time);
    void jumpTime(int seconds) { _start = difference(_start, seconds); }

    /// This run ended at `end`, still to be confirmed by the server.
    std::shared_ptr<MissionDatasWon> getMissionWon(ServerTime end) const;
    std::shared_ptr<MissionDatasLose> getMissionLose(ServerTime end) const;

    MissionGoals getGoals() const;
    PerProduct<std::optional<GoalText>> getGoalsTxt() const;

    /// The tickets of a win with one star, and with all of them.
    int getMinTickets() const;
    int getMaxTickets() const;

    /// The duration against which stars are given, and the time allowed.
    int getDurationMin() const;
    int getDurationMax() const;
    std::string getDurationMaxText() const;

    /// Paid for a win, and charged for giving up.
    int getGainsCoins() const;
    int getGainsXp() const;

    /// The level from which the mission is offered.
    int getRequiredXp() const;

    std::string title() const;
    std::string descript() const;
    /// The text of a win.
    std::string final() const;
    /// The address of a page with further information.
    std::string more() const;

    const Xml& getMissionNode() const { return _node; }
    const SharedCatalogues& getDescript() const { return _catalogues; }

private:
    void bind(std::string id, const SharedCatalogues& catalogues);

    std::string _id;
    ServerTime _start = 0;
    std::string _unique;
    SharedCatalogues _catalogues;
    /// Within `_catalogues`, which it lives as long as.
    const MissionDescript* _descript = nullptr;
    Xml _node;
};

}  // namespace vostrane
