/// A run that has ended, and the two ways in which it can.
#pragma once

#include "vostrane/model/MissionDatas.h"

namespace vostrane {

class MissionDatasEnd : public MissionDatas {
public:
    void initialize(const Xml& node, const SharedCatalogues& catalogues) override;
    void writeTo(Xml node) const override;
    Value toObject() const override;
    void fromObject(const Value& object, const SharedCatalogues& catalogues) override;
    void fix(const ConfirmedRun& run) override;
    bool isActive() const override { return false; }

    ServerTime end() const { return _end; }
    int getCurrentDuration() const { return std::max(0, difference(_end, getStart())); }
    std::string getCurrentDurationText() const;

    bool hasBeenDisplayed() const { return _displayed; }
    void askDisplayed() { _displayed = true; }

    /// The result was found here, and the server has yet to confirm it.
    bool mustBeSynchronised() const { return _mustBeSynchronised; }
    void askMustBeSynchronised() { _mustBeSynchronised = true; }

    /// What was made beyond each goal.
    const Quantities& getOffsets() const { return _offsets; }
    void setOffsets(const Quantities& offsets) { _offsets = offsets; }
    double getOffsetSugar() const { return _offsets.sugar; }
    double getOffsetE10() const { return _offsets.E10; }
    double getOffsetE85() const { return _offsets.E85; }

    virtual int getNbStars() const { return 0; }
    int getGainsTickets() const { return saturate(std::int64_t{getNbStars()} * getMinTickets()); }

protected:
    /// The stars of a win that took as long as this run.
    int starsForDuration() const;

private:
    ServerTime _end = 0;
    bool _displayed = false;
    bool _mustBeSynchronised = false;
    Quantities _offsets;
};

class MissionDatasWon final : public MissionDatasEnd {
public:
    int getNbStars() const override { return starsForDuration(); }
};

class MissionDatasLose final : public MissionDatasEnd {};

}  // namespace vostrane
