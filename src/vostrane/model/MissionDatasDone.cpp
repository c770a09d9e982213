/*
 * Adds running counts to an ended run and carries them through the profile document and the keyed
 * form by way of one table, so a new count needs one more entry there to be saved and read back. A
 * new result is entered in two steps: fromMissionGameObject replaces the last run, then addWonGame
 * or addLoseGame moves the counts on.
 */
#include "vostrane/model/MissionDatasDone.h"

#include "vostrane/model/DataFiles.h"

namespace vostrane {
namespace {

/// The counts bear the same names in the profile document and in the keyed form.
constexpr std::array<std::pair<std::string_view, int MissionCounts::*>, 5> COUNTS{{
    {"nbWon", &MissionCounts::nbWon},
    {"nbPlay", &MissionCounts::nbPlay},
    {"nbPerfect", &MissionCounts::nbPerfect},
    {"maxRank", &MissionCounts::maxRank},
    {"isLastWon", &MissionCounts::isLastWon},
}};

}  // namespace

void MissionDatasDone::initialize(const Xml& node, const SharedCatalogues& catalogues) {
    MissionDatasEnd::initialize(node, catalogues);
    for (const auto& [name, count] : COUNTS) _counts.*count = childInt(node, name);
}

void MissionDatasDone::writeTo(Xml node) const {
    MissionDatasEnd::writeTo(node);
    for (const auto& [name, count] : COUNTS) appendNumber(node, name, _counts.*count);
}

Value MissionDatasDone::toObject() const {
    Value object = MissionDatasEnd::toObject();
    for (const auto& [name, count] : COUNTS) object.set(name, _counts.*count);
    return object;
}

void MissionDatasDone::fromObject(const Value& object, const SharedCatalogues& catalogues) {
    MissionDatasEnd::fromObject(object, catalogues);
    for (const auto& [name, count] : COUNTS) _counts.*count = object[name].toInt();
}

// The object of a won or lost run holds no counts, so those to keep are handed in apart. They come
// by value, since the caller may pass this record's own.
void MissionDatasDone::fromMissionGameObject(const Value& object, const SharedCatalogues& catalogues,
                                             MissionCounts counts) {
    MissionDatasEnd::fromObject(object, catalogues);
    _counts = counts;
}

void MissionDatasDone::addWonGame(int stars) {
    _counts.nbWon = sum(_counts.nbWon, 1);
    _counts.nbPlay = sum(_counts.nbPlay, 1);
    _counts.isLastWon = 1;
    // The best result stays: three stars followed by one leave 3.
    _counts.maxRank = std::max(_counts.maxRank, stars);
    if (stars == MAX_STARS) _counts.nbPerfect = sum(_counts.nbPerfect, 1);
}

// Losses have no count of their own. They are the plays less the wins: 5 plays and 3 wins mean 2
// losses.
void MissionDatasDone::addLoseGame() {
    _counts.nbPlay = sum(_counts.nbPlay, 1);
    _counts.isLastWon = 0;
}

}  // namespace vostrane
