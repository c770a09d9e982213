/*
 * Walks the tutorial's steps in file order and hands out the popup of the first one that is due.
 * The step handed out blocks further ones until `reset`, even if its achievement is earned
 * meanwhile.
 */
#include "vostrane/model/TutorialMgr.h"

#include "vostrane/model/GameTexts.h"
#include "vostrane/model/Profile.h"

namespace vostrane {

StepTutoDatas::StepTutoDatas(const Xml& popup)
    : _popupClass(popup.child("export").text()),
      _idsMessage(popup.child("msg").text()),
      _thumb(popup.child("thumb").text()) {}

std::string StepTutoDatas::getMessage() const {
    return localise(_idsMessage, this);
}

std::optional<StepTutoDatas> TutorialMgr::askNewTuto() {
    if (_finished || _shownStep) return std::nullopt;

    const ProfileRecords& records = _profile.records();
    bool anyPending = false;
    for (const Xml& step : _tutorial.children("step")) {
        std::string require = step.child("require").text();
        if (records.hasSuccess(require)) continue;

        const std::string prerequire = step.child("prerequire").text();
        if (prerequire.empty() || records.hasSuccess(prerequire)) {
            _shownStep = std::move(require);
            return StepTutoDatas(step.child("popup"));
        }
        // Not earned, but its prerequisite is not met yet: the tutorial must be searched again
        // later.
        anyPending = true;
    }
    // Once no step is left to earn, later calls skip the search; `reset` does not clear this.
    _finished = !anyPending;
    return std::nullopt;
}

}  // namespace vostrane
