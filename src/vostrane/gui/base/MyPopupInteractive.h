/// The base of the game's popup contents: it also answers the close request of the event bus.
#pragma once

#include "vostrane/gui/base/PopupContentInteractive.h"

namespace vostrane {

class MyPopupInteractive : public PopupContentInteractive {
public:
    using PopupContentInteractive::PopupContentInteractive;

    void initialize() override;

protected:
    void affectPopUpBehaviours() override;

    /// Keeps the request from newer contents, and closes the popup when this one is ready.
    virtual void closeDialog(Event& request);

    /// True from the initialisation on; a content clears it while it waits for something.
    bool isReady() const { return _isReady; }
    void setIsReady(bool ready) { _isReady = ready; }

private:
    bool _isReady = false;
};

}  // namespace vostrane
