/// One of the farm's 36 sub-fields: the step it is on, and that step's timing.
#pragma once

#include "vostrane/model/Catalogues.h"
#include "vostrane/model/FieldChoiceDatas.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

class Vehicles;

/// The part of a sub-field on which the server has the last word.
struct FieldState {
    /// Throws when the object is malformed.
    static FieldState fromObject(const Value& object, const StepsMgr& steps);

    int step = 0;
    /// The server's number for the confirmed order; 1 for an automatic step.
    int counter = 0;
    ServerTime start = 0;
    ServerTime click = 0;
    /// The end of the running step; while idle, the end of the previous one; 0 while an order waits.
    ServerTime end = 0;
    /// When the farm froze, at the end of the last mission.
    ServerTime reset = 0;
    FieldChoiceDatas choice;

    bool operator==(const FieldState&) const = default;
};

/// A step is idle, then ordered (`click`), confirmed (`counter`), running (`start`), and gives way to the next.
class FieldDatas {
public:
    explicit FieldDatas(SharedCatalogues catalogues) : _catalogues(std::move(catalogues)) {}

    /// Throws when the object is malformed.
    void initialize(const Value& object);
    void fix(const FieldState& state);

    /// The wire form. The profile document also stores the reset time.
    Value toObject() const;
    Value toStoredObject() const;

    /// This sub-field at step 0 with no choices, but as deprecated as it is.
    FieldDatas cloneAndReset() const;

    int i() const { return _i; }
    int j() const { return _j; }
    std::string id() const;
    const FieldState& state() const { return _state; }
    int step() const { return _state.step; }
    int counter() const { return _state.counter; }
    ServerTime start() const { return _state.start; }
    ServerTime click() const { return _state.click; }
    ServerTime end() const { return _state.end; }
    const std::string& semence() const { return _state.choice.semence; }
    const std::string& engrais() const { return _state.choice.engrais; }
    const std::string& factoryTarget() const { return _state.choice.factoryTarget; }

    /// From 0 to 1.
    double progress() const { return _progress; }

    /// Left idle for too long: the cycle must start again.
    bool deprecated() const { return _deprecated; }

    bool inProgress() const { return start() > 0; }
    bool isWaiting() const { return click() > 0 && start() == 0; }

    /// Whether the step may start at `time`, vehicles permitting.
    bool isValidated(ServerTime time) const { return counter() > 0 && start() == 0 && time >= click(); }

    /// Whether the sub-field has been idle past its step's limit at `time`.
    bool isOverdue(ServerTime time) const;

    std::string title() const { return steps().getStepTitle(step()); }
    std::string waitingTitle() const { return steps().getStepWaitingTitle(step()); }
    const RequiredStock& stockItems() const { return steps().getRequiredStock(step()); }
    const std::vector<std::string>& vehicles() const { return steps().getRequiredVehicles(step()); }
    int xpStep() const { return steps().getXpStep(step()); }

    /// The tile that shows this sub-field on the map.
    std::string assetId() const;

    /// What the choice leaves empty stays as it was chosen earlier in the cycle.
    void askNextStep(const FieldChoiceDatas& choice, ServerTime time);
    void validateNextStep(int counter, ServerTime click);
    void automaticClick(ServerTime time);
    void launch(ServerTime time, const Vehicles& vehicles);
    double updateProgress(ServerTime time, const Vehicles& vehicles);

    /// What is left of a running step is done at the speed of the new vehicles, when they are faster.
    void onUpdateVehicles(const Vehicles& vehicles, ServerTime time);

    /// The current step has ended.
    void nextStep();
    void reset(bool resetStep, bool resetDeprecation = true);

    /// Marks the sub-field as deprecated when it is overdue, and answers whether it is.
    bool askDeprecated(ServerTime time);

    /// The farm freezes at the end of a mission, and goes on from there at the start of the next.
    void resetProgress(ServerTime time) { _state.reset = time; }
    void startMission(ServerTime time);
    void jumpTime(int seconds);

private:
    const StepsMgr& steps() const { return _catalogues->steps; }
    int effectiveDuration(const Vehicles& vehicles) const;

    SharedCatalogues _catalogues;
    int _i = 0;
    int _j = 0;
    FieldState _state;
    double _progress = 0;
    bool _deprecated = false;
    /// As it was when the current or last step started.
    std::optional<FieldState> _lastStep;
};

}  // namespace vostrane
