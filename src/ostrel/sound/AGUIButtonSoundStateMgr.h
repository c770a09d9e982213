/// The sounds of one button. A subclass supplies them by replacing the two callbacks and `setMode`.
#pragma once

#include <functional>
#include <memory>

#include "ostrel/sound/ASoundStateMgr.h"
#include "platform/core/Callback.h"
#include "platform/core/Singleton.h"

namespace ostrel {

class AGUIButtonSoundStateMgr : public ASoundStateMgr {
public:
    using Factory = std::function<std::shared_ptr<AGUIButtonSoundStateMgr>()>;

    /// Makes the instance of each button built from now on. While it is empty, buttons are silent.
    static Factory& currentClass() { return singleton<CurrentClass>().factory; }

    void destroy() override { askOver = askDown = nullptr; }

    Callback<> askOver{this, &AGUIButtonSoundStateMgr::modeVoid};
    Callback<> askDown{this, &AGUIButtonSoundStateMgr::modeVoid};

protected:
    void modeVoid() {}

private:
    struct CurrentClass {
        Factory factory;
    };
};

}  // namespace ostrel
