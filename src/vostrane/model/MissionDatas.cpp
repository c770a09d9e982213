/*
 * Holds a mission as three stored values, the id, the start and the id of the run, and looks the
 * rest up in the catalogue entry that the id names. The ways of filling a record from a document,
 * a catalogue or a keyed object go through bind, which keeps id, entry and node in step. askStart
 * then turns the record into a run. At its end, getMissionWon and getMissionLose build a new
 * record through the keyed form and leave this one as it was.
 */
#include "vostrane/model/MissionDatas.h"

#include <fmt/format.h>

#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/model/MissionDatasEnd.h"

namespace vostrane {
namespace {

template <class Ended>
std::shared_ptr<Ended> endRun(const MissionDatas& run, ServerTime end) {
    Value object = run.toObject();
    object.set("end", end);
    object.set("displayed", false);

    auto ended = std::make_shared<Ended>();
    // getDescript hands over the shared catalogues, so the ended run is bound to the same entry as
    // the run it comes from.
    ended->fromObject(object, run.getDescript());
    // Has to come after fromObject, which sets the flag from the key "synchronised" and would
    // overwrite it.
    ended->askMustBeSynchronised();
    return ended;
}

}  // namespace

void MissionDatas::bind(std::string id, const SharedCatalogues& catalogues) {
    _id = std::move(id);
    _catalogues = catalogues;
    // The entry is a plain pointer into the catalogues, so it is replaced together with the shared
    // pointer that keeps it alive. The getters test it for null before use.
    _descript = catalogues ? catalogues->findMission(_id) : nullptr;
    _node = _descript ? _descript->node : Xml();
}

void MissionDatas::initialize(const Xml& node, const SharedCatalogues& catalogues) {
    if (!node) return;
    bind(node.child("id").text(), catalogues);
    _start = childInt(node, "start");
    _unique = node.child("unique").text();
}

void MissionDatas::writeTo(Xml node) const {
    node.append("id").setText(_id);
    appendNumber(node, "start", _start);
    node.append("unique").setText(_unique);
}

void MissionDatas::fromDescript(const Xml& node, const SharedCatalogues& catalogues) {
    bind(node.attribute("id"), catalogues);
    // A start of 0 makes this an offer and not a run: isValid and isActive both answer false until
    // askStart.
    _start = 0;
}

Value MissionDatas::toObject() const {
    return Value::map({{"id", _id}, {"start", _start}, {"unique", _unique}});
}

void MissionDatas::fromObject(const Value& object, const SharedCatalogues& catalogues) {
    bind(object["id"].toText(), catalogues);
    _start = object["start"].toInt();
    _unique = object["unique"].toText();
}

void MissionDatas::askStart(int counter, ServerTime time) {
    _start = time;
    // With the id "mission_0" and a counter of 12, the run is called "mission_0_12", so two runs
    // of one mission differ as long as the counter moves on.
    _unique = fmt::format("{}_{}", _id, counter);
}

std::shared_ptr<MissionDatasWon> MissionDatas::getMissionWon(ServerTime end) const {
    return endRun<MissionDatasWon>(*this, end);
}

std::shared_ptr<MissionDatasLose> MissionDatas::getMissionLose(ServerTime end) const {
    return endRun<MissionDatasLose>(*this, end);
}

MissionGoals MissionDatas::getGoals() const {
    return _descript ? _descript->goals : MissionGoals{};
}

PerProduct<std::optional<MissionDatas::GoalText>> MissionDatas::getGoalsTxt() const {
    PerProduct<std::optional<GoalText>> texts;
    for (const Product product : PRODUCTS) {
        // Read from the node and not from the parsed goals, to keep the figures as they are
        // written. A product without an element gets no text.
        if (const Xml goal = _node.child("goals").child(namesOf(product).key)) {
            texts[product] = GoalText{goal.text().append(namesOf(product).unit), goal.text()};
        }
    }
    return texts;
}

int MissionDatas::getMinTickets() const {
    return _descript ? _descript->tickets : 0;
}

int MissionDatas::getMaxTickets() const {
    // Multiplied in 64 bits and only then brought back to an int, as the product of two ints could
    // overflow.
    return saturate(std::int64_t{MAX_STARS} * getMinTickets());
}

int MissionDatas::getDurationMin() const {
    return _descript ? _descript->duration : 0;
}

int MissionDatas::getDurationMax() const {
    // A minimum of 600 and a factor of 3 allow 1800. Without catalogues the limit is 0, and
    // getMaxTime is then the start itself.
    return _catalogues ? saturate(std::int64_t{getDurationMin()} * _catalogues->params.MIN_TO_MAX_DURATION) : 0;
}

std::string MissionDatas::getDurationMaxText() const {
    return durationText(getDurationMax());
}

int MissionDatas::getGainsCoins() const {
    return _descript ? _descript->coins : 0;
}

int MissionDatas::getGainsXp() const {
    return _descript ? _descript->xp : 0;
}

int MissionDatas::getRequiredXp() const {
    return _descript ? _descript->requiredLevel : 0;
}

std::string MissionDatas::title() const {
    return localise(_node.child("IDS_TITLE").text(), getGoals());
}

std::string MissionDatas::descript() const {
    return localise(_node.child("IDS_DESCRIPT").text(), getGoals());
}

std::string MissionDatas::final() const {
    return localise(_node.child("IDS_FINAL").text());
}

std::string MissionDatas::more() const {
    return _node.child("URL_MORE").text();
}

}  // namespace vostrane
