/*
 * Reads the work steps from XML into a map from step number to step, and answers the questions
 * about a step from that map. Loading checks the number of elements first, then takes each step's
 * key from its id, so the order of the elements in the file does not matter. The getters go
 * through `at`, which gives a default step for a number the map lacks, so they work before loading
 * too.
 */
#include "vostrane/model/StepsMgr.h"

#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/DataValues.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

constexpr std::string_view ID_PREFIX = "step_";

/// The rules name the growth and the transport by their numbers, and the shop and the vehicles walk the steps by
/// number: each of them is there once, and no other.
int indexOf(const Xml& step, int count, UniqueIds& ids) {
    const std::string id = step.attribute("id");
    ids.add(step, id);
    const std::string digits = id.starts_with(ID_PREFIX) ? id.substr(ID_PREFIX.size()) : std::string();
    const int index = toInt32(toNumber(digits));
    // Turning the number back into text refuses other spellings of it: "step_03" gives 3, which is
    // written "3" and not "03". With a count of 7, "step_7" is refused as well.
    if (digits.empty() || std::to_string(index) != digits || index >= count) {
        throw Error("{}: the step \"{}\" is not numbered \"{}0\" to \"{}{}\"", step.where(), id, ID_PREFIX, ID_PREFIX,
                    count - 1);
    }
    return index;
}

}  // namespace

void StepsMgr::initialize() {
    initialize(readDataFile("steps.xml"));
}

void StepsMgr::initialize(const Xml& steps) {
    const auto elements = steps.children("step");
    if (elements.size() != static_cast<std::size_t>(NB_STEPS)) {
        throw Error("{}: there are {} steps, and the farm works with {}", steps.source(), elements.size(), NB_STEPS);
    }
    _nbSteps = NB_STEPS;
    _steps.clear();
    UniqueIds ids("the step");
    for (const Xml& element : elements) {
        const Xml require = element.child("require");
        Step& step = _steps[indexOf(element, NB_STEPS, ids)];
        // This replaces the whole step and leaves its stock empty, so the stock must be filled
        // afterwards.
        step = {.idsName = element.child("IDS_NAME").text(),
                .idsWait = element.child("IDS_WAIT").text(),
                .duration = readWhole(element, "duration", kinds::COUNT),
                .vehicles = split(require.child("vehicles").text(), ","),
                .xp = readWhole(element, "xp", kinds::COUNT),
                .deprecation = readWhole(element, "deprecation", kinds::COUNT)};
        for (const Xml& category : require.child("stock").children()) {
            step.stock[category.name()] = readWhole(require.child("stock"), category.name(), kinds::POSITIVE_COUNT);
        }
    }
}

std::string StepsMgr::getStepTitle(int step) const {
    return localise(at(step).idsName);
}

std::string StepsMgr::getStepWaitingTitle(int step) const {
    return localise(at(step).idsWait);
}

const StepsMgr::Step& StepsMgr::at(int step) const {
    // Static because a reference to it is returned. Its vehicles hold one empty name, so
    // `isStepAutomatic` can call `front()` on it, and takes a missing step for an automatic one.
    static const Step absent;
    const auto found = _steps.find(step);
    return found == _steps.end() ? absent : found->second;
}

}  // namespace vostrane
