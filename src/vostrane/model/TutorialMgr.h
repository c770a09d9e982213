/// Chooses, from tutorial.xml, the tutorial popup to show next.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Xml.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Profile;

/// Carries one step of the tutorial to its popup.
class StepTutoDatas {
public:
    explicit StepTutoDatas(const Xml& popup);

    /// The registered name of the popup's class.
    const std::string& getPopupExport() const { return _popupClass; }
    const std::string& getThumb() const { return _thumb; }
    std::string getMessage() const;

private:
    std::string _popupClass;
    std::string _idsMessage;
    std::string _thumb;
};

class TutorialMgr {
public:
    explicit TutorialMgr(const Profile& profile) : _profile(profile) {}

    void initialize(Xml tutorial) { _tutorial = std::move(tutorial); }

    /// The first step whose achievement is still to earn and whose prerequisite is met. Then nothing until `reset`.
    std::optional<StepTutoDatas> askNewTuto();
    void reset() { _shownStep.reset(); }

private:
    const Profile& _profile;
    Xml _tutorial;
    std::optional<std::string> _shownStep;
    bool _finished = false;
};

}  // namespace vostrane
