/*
 * Moves one sub-field through its cycle by changing a handful of timestamps, where 0 stands for
 * "not set". An order sets the click, its confirmation sets the counter, launch sets start and
 * end, and nextStep clears all of them but the end. That surviving end is what the idle time is
 * measured from. Freezing the farm records one more time, from which startMission later shifts the
 * others.
 */
#include "vostrane/model/FieldDatas.h"

#include <cmath>

#include "platform/core/Error.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/Vehicles.h"

namespace vostrane {
namespace {

constexpr std::array STEP_WORDS{"labourer", "fertiliser", "semer", "pousse", "recolte", "deterrage", "ramassage"};

Value textOrNull(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

Value timingOf(const FieldState& state) {
    return Value::map({{"start", state.start}, {"end", state.end}, {"click", state.click}, {"counter", state.counter}});
}

}  // namespace

FieldState FieldState::fromObject(const Value& object, const StepsMgr& steps) {
    requireMap(object, "a sub-field");
    FieldState state{.step = object["step"].toInt(),
                     .counter = object["counter"].toInt(),
                     .start = requireTime(object["start"], "a sub-field's \"start\""),
                     .click = requireTime(object["click"], "a sub-field's \"click\""),
                     .end = requireTime(object["end"], "a sub-field's \"end\""),
                     .reset = requireTime(object["reset"], "a sub-field's \"reset\""),
                     .choice = FieldChoiceDatas::fromObject(object)};
    // The step is used as an index into the catalogue from here on, so a bad one is stopped at
    // loading.
    if (state.step < 0 || state.step >= steps.getNbSteps()) {
        // The profile or the catalogue may be the wrong one, so the catalogue's file is named too.
        throw Error("a sub-field is on step {}, which steps.xml lacks", state.step);
    }
    if (const auto& target = state.choice.factoryTarget; !target.empty() && !productOfFactory(target)) {
        throw Error("a sub-field delivers to \"{}\", which is no factory", target);
    }
    return state;
}

void FieldDatas::initialize(const Value& object) {
    _state = FieldState::fromObject(object, steps());
    _i = object["i"].toInt();
    _j = object["j"].toInt();
    _deprecated = object["deprecated"].toNumber() == 1;
}

void FieldDatas::fix(const FieldState& state) {
    _state = state;
    // assetId shows a step as begun whenever the progress is not 0, so a value from a replaced run
    // must not linger.
    if (!inProgress()) _progress = 0;
}

Value FieldDatas::toObject() const {
    return Value::map({{"i", _i},
                       {"j", _j},
                       {"step", step()},
                       {"progress", _progress},
                       {"counter", counter()},
                       {"start", start()},
                       {"click", click()},
                       {"end", end()},
                       {"semence", textOrNull(semence())},
                       {"engrais", textOrNull(engrais())},
                       {"factoryTarget", textOrNull(factoryTarget())},
                       {"deprecated", _deprecated},
                       {"lastStep", _lastStep ? timingOf(*_lastStep) : Value()}});
}

Value FieldDatas::toStoredObject() const {
    Value object = toObject();
    // Progress is worked out again from the times, and initialize does not read the last step.
    object.erase("progress");
    object.erase("lastStep");
    object.set("reset", _state.reset);
    return object;
}

FieldDatas FieldDatas::cloneAndReset() const {
    FieldDatas copy(_catalogues);
    // The wire form carries neither the reset time nor anything that initialize would take as the
    // last step, so the copy does not inherit them.
    copy.initialize(toObject());
    copy.reset(true, false);
    return copy;
}

std::string FieldDatas::id() const {
    return fmt::format("{}_{}", _i, _j);
}

std::string FieldDatas::assetId() const {
    const auto index = static_cast<std::size_t>(step());
    if (_deprecated || index >= STEP_WORDS.size()) return "dalleDecorField_normal";
    return fmt::format("dalleDecorField_{}{}", STEP_WORDS[index], _progress == 0 ? 0 : 1);
}

int FieldDatas::effectiveDuration(const Vehicles& vehicles) const {
    // Rounded up to whole seconds: 100 seconds at a speed of 1.5 take 67.
    const double seconds = std::ceil(steps().getStepDuration(step()) / vehicles.getDurationMalus(step()));
    return std::max(0, saturate(toInt64(seconds)));
}

void FieldDatas::askNextStep(const FieldChoiceDatas& choice, ServerTime time) {
    // Clearing the end stops the idle clock. The counter stays 0 until validateNextStep, so the
    // step cannot start before it is confirmed.
    _state.end = 0;
    _state.click = time;
    _deprecated = false;
    if (!choice.semence.empty()) _state.choice.semence = choice.semence;
    if (!choice.engrais.empty()) _state.choice.engrais = choice.engrais;
    if (!choice.factoryTarget.empty()) _state.choice.factoryTarget = choice.factoryTarget;
}

void FieldDatas::validateNextStep(int counter, ServerTime click) {
    _state.counter = counter;
    // The later of the two clicks wins, so the step starts before neither.
    _state.click = std::max(_state.click, click);
}

void FieldDatas::automaticClick(ServerTime time) {
    _state.click = time;
    // Any counter above 0 counts as confirmed, so the step can start without an order.
    _state.counter = 1;
}

void FieldDatas::launch(ServerTime time, const Vehicles& vehicles) {
    _state.start = time;
    _state.end = sum(time, effectiveDuration(vehicles));
    // Taken once start and end are set, because nextStep wipes the timing that toObject still
    // reports as the last step.
    _lastStep = _state;
}

double FieldDatas::updateProgress(ServerTime time, const Vehicles& vehicles) {
    const double duration = effectiveDuration(vehicles);
    // With a duration of 100 and 75 seconds to go, this gives 0.25. A step without duration is
    // complete at once, which also avoids dividing by 0.
    _progress = duration == 0 ? 1 : std::clamp(1 - difference(end(), time) / duration, 0.0, 1.0);
    return _progress;
}

void FieldDatas::onUpdateVehicles(const Vehicles& vehicles, ServerTime time) {
    const int duration = effectiveDuration(vehicles);
    const int total = difference(end(), start());
    if (!inProgress() || total <= duration) return;

    time = std::clamp(time, start(), end());
    // Only the rest is scaled: for a step from 100 to 300 whose duration drops to 100, a change at
    // 200 turns the remaining 100 seconds into 50, so it ends at 250. The product is formed in 64
    // bits to avoid overflow, and total is above 0 after the check above.
    _state.end = sum(time, std::int64_t{end() - time} * duration / total);
}

void FieldDatas::nextStep() {
    reset(++_state.step >= steps().getNbSteps());
}

void FieldDatas::reset(bool resetStep, bool resetDeprecation) {
    if (resetStep) {
        _state.step = 0;
        _state.choice = {};
        if (resetDeprecation) _deprecated = false;
    }
    // The end is kept: isOverdue counts from it, and FieldMgr passes it on as the click of an
    // automatic step.
    _state.start = _state.click = _state.counter = 0;
    _progress = 0;
}

bool FieldDatas::isOverdue(ServerTime time) const {
    if (start() > 0 || click() > 0 || end() == 0) return false;
    // The limit itself is still in time: with an end of 1000 and a limit of 60, the sub-field is
    // overdue from 1061.
    return difference(time, end()) > steps().getDeprecationStep(step());
}

bool FieldDatas::askDeprecated(ServerTime time) {
    const bool overdue = isOverdue(time);
    if (overdue) _deprecated = true;
    return overdue;
}

void FieldDatas::startMission(ServerTime time) {
    const ServerTime frozenAt = _state.reset;
    if (inProgress()) {
        // A step ending at 500 and frozen at 460 has 40 seconds left, so in a mission that starts
        // at 900 it runs until 940.
        const int remaining = difference(end(), frozenAt > 0 ? frozenAt : start());
        _state.start = time;
        _state.end = sum(time, std::max(0, remaining));
    } else if (end() > 0 && frozenAt > 0) {
        // Keeps the idle time already spent: an end at 400, frozen at 460, becomes 840 when the
        // mission starts at 900. It never drops to 0, which would read as an order waiting.
        _state.end = std::max(1, difference(time, difference(frozenAt, end())));
    }
}

void FieldDatas::jumpTime(int seconds) {
    // A time of 0 means "never": it stays so, and no other becomes so.
    const auto moveBack = [seconds](ServerTime& time) {
        if (time > 0) time = std::max(1, difference(time, seconds));
    };
    if (inProgress()) {
        moveBack(_state.start);
        moveBack(_state.end);
    } else {
        // On step 0 the end stays put, so a jump does not add to the idle time there.
        if (step() > 0) moveBack(_state.end);
        moveBack(_state.click);
    }
}

}  // namespace vostrane
