/// The cycle of work steps that every sub-field goes through, from steps.xml.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// Item category to the quantity of one of its items that a step takes from the stock.
using RequiredStock = std::map<std::string, int, std::less<>>;

/// A step that the file lacks has empty titles, needs nothing and takes no time.
class StepsMgr : public Singleton<StepsMgr> {
public:
    static constexpr int STEP_GROWTH = 3;
    static constexpr int STEP_TRANSPORT = 6;
    /// The transport ends the cycle.
    static constexpr int NB_STEPS = STEP_TRANSPORT + 1;

    /// Reads the file from the loader's registry.
    void initialize();
    /// Throws an Error that names the step whose id or number the rules cannot hold.
    void initialize(const Xml& steps);

    std::string getStepTitle(int step) const;
    std::string getStepWaitingTitle(int step) const;
    int getStepDuration(int step) const { return at(step).duration; }
    const RequiredStock& getRequiredStock(int step) const { return at(step).stock; }

    /// One empty name for a step without vehicles.
    const std::vector<std::string>& getRequiredVehicles(int step) const { return at(step).vehicles; }

    /// An automatic step starts by itself when the one before it ends.
    bool isStepAutomatic(int step) const { return at(step).vehicles.front().empty(); }
    bool isStepTransport(int step) const { return step == STEP_TRANSPORT; }
    int getNbSteps() const { return _nbSteps; }
    int getXpStep(int step) const { return at(step).xp; }

    /// Seconds that a sub-field may stay idle on this step.
    int getDeprecationStep(int step) const { return at(step).deprecation; }

private:
    struct Step {
        std::string idsName;
        std::string idsWait;
        int duration = 0;
        RequiredStock stock;
        std::vector<std::string> vehicles{""};
        int xp = 0;
        int deprecation = 0;
    };

    const Step& at(int step) const;

    std::map<int, Step> _steps;
    int _nbSteps = 0;
};

}  // namespace vostrane
