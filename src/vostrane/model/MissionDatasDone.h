/// The history of one mission: its last run and the counts of all of them.
#pragma once

#include "vostrane/model/MissionDatasEnd.h"

namespace vostrane {

struct MissionCounts {
    int nbWon = 0;
    int nbPlay = 0;
    int nbPerfect = 0;
    int maxRank = 0;
    int isLastWon = 0;

    bool operator==(const MissionCounts&) const = default;
};

class MissionDatasDone final : public MissionDatasEnd {
public:
    void initialize(const Xml& node, const SharedCatalogues& catalogues) override;
    void writeTo(Xml node) const override;
    Value toObject() const override;
    void fromObject(const Value& object, const SharedCatalogues& catalogues) override;

    /// From the keyed form of a won or lost run.
    void fromMissionGameObject(const Value& object, const SharedCatalogues& catalogues, MissionCounts counts = {});

    void addWonGame(int stars);
    void addLoseGame();

    const MissionCounts& getCounts() const { return _counts; }
    int getNbWon() const { return _counts.nbWon; }
    int getNbPlay() const { return _counts.nbPlay; }
    int getNbPerfect() const { return _counts.nbPerfect; }
    int getMaxRank() const { return _counts.maxRank; }
    bool isLastMissionWon() const { return _counts.isLastWon != 0; }

    /// Those of the last run.
    int getNbStars() const override { return isLastMissionWon() ? starsForDuration() : 0; }

private:
    MissionCounts _counts;
};

}  // namespace vostrane
