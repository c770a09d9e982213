/// One lesson of the tutorial: a picture and a message.
#pragma once

#include <optional>
#include <variant>

#include "vostrane/gui/base/MyPopup.h"
#include "vostrane/gui/base/MyPopupInteractive.h"
#include "vostrane/gui/base/ThumbnailHolder.h"
#include "vostrane/model/AchievementDatas.h"
#include "vostrane/model/TutorialMgr.h"

namespace vostrane {

/// What to do next, or a word on what the player has just done.
using TutoDatas = std::variant<StepTutoDatas, AchievementDatas>;

class TutoPopUp : public MyPopup {
public:
    /// An initialised popup of the class that the data name. Throws when that is no TutoPopUp.
    static std::shared_ptr<TutoPopUp> createFor(const TutoDatas& datas);

    using MyPopup::initialize;
    void initialize(const TutoDatas& datas) { _datas = datas; }
    const TutoDatas& getDatas() const { return _datas.value(); }

private:
    void initializeContent() override;

    std::optional<TutoDatas> _datas;
};

class TutoPopUp_inter : public MyPopupInteractive {
public:
    using MyPopupInteractive::initialize;
    using MyPopupInteractive::MyPopupInteractive;

    void initialize(const TutoDatas& datas);

private:
    void bindSlots(Slots& slots) override;

    Slot<ThumbnailHolder> mcItem;
    Slot<GUITextContainer> txt;
};

}  // namespace vostrane
