/*
 * Extends a run with its end, two flags and the offsets, and rates its duration in stars. The
 * keyed form carries all of these, while the profile document holds only the end and whether the
 * result was displayed.
 */
#include "vostrane/model/MissionDatasEnd.h"

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {

void MissionDatasEnd::initialize(const Xml& node, const SharedCatalogues& catalogues) {
    MissionDatas::initialize(node, catalogues);
    _end = childInt(node, "end");
    _displayed = node.child("displayed").text() == "1";
    // The document does not store this flag, so a run read from it counts as confirmed.
    _mustBeSynchronised = false;
}

void MissionDatasEnd::writeTo(Xml node) const {
    MissionDatas::writeTo(node);
    appendNumber(node, "end", _end);
    appendNumber(node, "displayed", _displayed ? 1 : 0);
}

Value MissionDatasEnd::toObject() const {
    Value object = MissionDatas::toObject();
    object.set("end", _end);
    object.set("displayed", _displayed);
    object.set("synchronised", _mustBeSynchronised);
    for (const Product product : PRODUCTS) object.set(namesOf(product).key, _offsets[product]);
    return object;
}

void MissionDatasEnd::fromObject(const Value& object, const SharedCatalogues& catalogues) {
    MissionDatas::fromObject(object, catalogues);
    _end = object["end"].toInt();
    _displayed = object["displayed"].toBool();
    _mustBeSynchronised = object["synchronised"].toBool();
    for (const Product product : PRODUCTS) _offsets[product] = object[namesOf(product).key].toNumber();
}

// Replaces the times and the offsets only; both flags keep their values.
void MissionDatasEnd::fix(const ConfirmedRun& run) {
    MissionDatas::fix(run);
    _end = run.end;
    _offsets = run.offsets;
}

std::string MissionDatasEnd::getCurrentDurationText() const {
    return durationText(getCurrentDuration());
}

int MissionDatasEnd::starsForDuration() const {
    // Avoids a division by zero, and also covers a record without catalogues, whose duration is 0
    // and for which getDescript would be null below.
    if (getDurationMin() == 0) return 1;
    const ParamsMgr& params = getDescript()->params;
    const double ratio = static_cast<double>(difference(_end, getStart())) / getDurationMin();
    // The tighter bound is tested first, and both are exclusive. If STARS3 were 0.5 and STARS2 1,
    // a run of 450 against a duration of 600 would give 0.75 and two stars, and one of exactly 600
    // a single star.
    if (ratio < params.STARS3) return MAX_STARS;
    return ratio < params.STARS2 ? 2 : 1;
}

}  // namespace vostrane
