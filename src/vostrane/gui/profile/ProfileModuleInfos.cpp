/*
 * Drives the tab from one page number, which gives the label to show and decides which of the two
 * buttons is enabled.
 */
#include "vostrane/gui/profile/ProfileModuleInfos.h"

#include <fmt/format.h>

#include "vostrane/gui/base/Buttons.h"
#include "vostrane/gui/profile/ProfileModuleInfosPage.h"

namespace vostrane {

void ProfileModuleInfos::bindSlots(Slots& slots) {
    GUIContainer::bindSlots(slots);
    slots.bind("states", states);
    slots.bind("btnPrev", btnPrev);
    slots.bind("btnNext", btnNext);
}

void ProfileModuleInfos::initialize(const Profile& profile) {
    _profile = &profile;
    // Both handlers read _page at the time of the tap, so they are added once and serve every
    // page.
    btnPrev->addTappedListener({this, [this] { showPage(_page - 1); }});
    btnNext->addTappedListener({this, [this] { showPage(_page + 1); }});
    showPage(FIRST_PAGE);
}

void ProfileModuleInfos::showPage(int page) {
    _page = page;
    // Page 2 gives "_page02", which must match a label of ProfileModulePageContainer.
    states->switchLabel(fmt::format("_page0{}", page));
    states->labelAs<ProfileModuleInfosPage>()->initialize(*_profile);
    enableIf(*btnPrev, page > FIRST_PAGE);
    // Pages count from 1, so with two labels page 1 enables this button and page 2 disables it.
    enableIf(*btnNext, page < states->getLabelCount());
}

}  // namespace vostrane
