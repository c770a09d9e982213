/// The loading screen's sky and hills, which lie behind the popups for as long as there is no town.
#pragma once

#include "platform/display/Sprite.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// In design units; it covers the screen.
class Backdrop final : public Sprite {
private:
    void onCreated() override;
    void draw();
};

}  // namespace vostrane
