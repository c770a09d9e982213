/*
 * Makes the program see another kind of device by changing the fields that describe it together;
 * screen size, language, folders and launch parameters stay as they are.
 */
#include "platform/core/Environment.h"

namespace platform {

void Environment::useProfile(Device profile) {
    device = profile;
    hasAccelerometer = profile != Device::Desktop;
    switch (profile) {
        case Device::Desktop: os = manufacturer = "Linux"; break;
        case Device::Ios:
            os = "iPhone OS 7.1 iPad3,1";
            manufacturer = "iOS";
            break;
        case Device::Android:
            os = "Linux 3.4.0";
            manufacturer = "Android Linux";
            break;
    }
}

}  // namespace platform
