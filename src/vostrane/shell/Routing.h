/// The words in which the shell opens popups.
#pragma once

#include "ostrel/gui/PopUp.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// The flags of `addPopUp`.
inline constexpr bool TOP = true;
inline constexpr bool QUEUED = false;
inline constexpr bool MODAL = true;
inline constexpr bool NOT_MODAL = false;

/// A new popup, initialised with its data.
template <class Popup, class... Datas>
std::shared_ptr<Popup> makePopUp(Datas&&... datas) {
    auto popup = create<Popup>();
    popup->initialize(std::forward<Datas>(datas)...);
    return popup;
}

}  // namespace vostrane
