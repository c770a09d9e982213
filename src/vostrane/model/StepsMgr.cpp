#include "vostrane/model/StepsMgr.h"

#include "platform/core/Convert.h"
#include "platform/core/Text.h"
#include "vostrane/model/DataFiles.h"
#include "vostrane/model/GameTexts.h"

namespace vostrane {
namespace {

constexpr std::string_view ID_PREFIX = "step_";

int leadingInt(const Xml& step, std::string_view name) {
    return toInt32(parseInt(step.child(name).text(), 10));
}

std::optional<int> indexOf(const std::string& id) {
    if (!id.starts_with(ID_PREFIX)) return std::nullopt;
    const std::string digits = id.substr(ID_PREFIX.size());
    const int index = toInt32(digits);
    return std::to_string(index) == digits ? std::optional(index) : std::nullopt;
}

}  // namespace

void StepsMgr::initialize() {
    initialize(readDataFile("steps.xml"));
}

void StepsMgr::initialize(const Xml& steps) {
    const auto elements = steps.children("step");
    _nbSteps = static_cast<int>(elements.size());
    _steps.clear();
    for (const Xml& element : elements) {
        const auto index = indexOf(element.attribute("id"));
        if (!index) continue;

        const Xml require = element.child("require");
        Step& step = _steps[*index];
        step = {.idsName = element.child("IDS_NAME").text(),
                .idsWait = element.child("IDS_WAIT").text(),
                .duration = leadingInt(element, "duration"),
                .vehicles = split(require.child("vehicles").text(), ","),
                .xp = leadingInt(element, "xp"),
                .deprecation = leadingInt(element, "deprecation")};
        for (const Xml& category : require.child("stock").children()) {
            step.stock[category.name()] = toInt32(category.text());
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
    static const Step absent;
    const auto found = _steps.find(step);
    return found == _steps.end() ? absent : found->second;
}

}  // namespace vostrane
