/// Covers the game while its textures are restored; the engine removes it.
#pragma once

#include "ostrel/gui/InteractiveLabel.h"
#include "vostrane/gui/base/MyPopup.h"

namespace vostrane {

class RestoreContextLoader final : public MyPopup {};

class RestoreContextLoader_inter final : public InteractiveLabel {
public:
    using InteractiveLabel::InteractiveLabel;
};

}  // namespace vostrane
