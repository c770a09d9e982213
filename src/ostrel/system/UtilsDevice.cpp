/*
 * Derives its answers from the environment's description of the device, afresh on each call. The
 * model tests all rest on getDeviceType(), which looks up the window's width on a desktop and the
 * model word of the system's name elsewhere.
 */
#include "ostrel/system/UtilsDevice.h"

#include <map>

#include "ostrel/system/Constants.h"
#include "platform/core/Environment.h"
#include "platform/core/Text.h"

namespace ostrel::UtilsDevice {
namespace {

template <class Key>
DeviceType lookUp(const Key& key, const std::map<Key, DeviceType>& types) {
    const auto found = types.find(key);
    return found == types.end() ? DEVICE_UNKNOWN : found->second;
}

/// "iPhone OS 7.1 iPad3,1" gives "iPad3".
std::string modelWord() {
    const std::vector<std::string> pieces = split(split(Environment::getInstance().os, " ").back(), ",");
    // A last word without a comma holds no model, and the device then passes for "iPhone3", which
    // the table maps to IPHONE_4. A model with a comma that the table lacks, such as "iPad4,1",
    // gives DEVICE_UNKNOWN instead.
    return pieces.size() > 1 ? pieces.front() : "iPhone3";
}

}  // namespace

bool isDestktop() {
    return Environment::getInstance().device == Device::Desktop;
}

bool isiOS() {
    return Environment::getInstance().manufacturer.find("iOS") != std::string::npos;
}

bool isAndroid() {
    return !isDestktop() && !isiOS();
}

bool isAccelerometerEnabled() {
    return Environment::getInstance().hasAccelerometer;
}

DeviceType getDeviceType() {
    if (isDestktop()) {
        // Needs the launcher to have filled in Constants: until then the initial width of 2048
        // gives IPAD3. The width must match exactly, so 800 is unknown, and IPHONE_4S and IPAD1
        // never come from this branch.
        return lookUp(Constants::getInstance().GameWidth,
                      {{640, IPHONE_3GS}, {960, IPHONE_4}, {1136, IPHONE_5}, {1024, IPAD2}, {2048, IPAD3}});
    }
    return lookUp(modelWord(), {{"iPhone2", IPHONE_3GS},
                                {"iPhone3", IPHONE_4},
                                {"iPhone4", IPHONE_4S},
                                {"iPhone5", IPHONE_5},
                                {"iPad1", IPAD1},
                                {"iPad2", IPAD2},
                                {"iPad3", IPAD3}});
}

bool isiPad() {
    return isiPad1() || isiPad2() || isiPad3();
}

bool isiPad1() {
    return getDeviceType() == IPAD1;
}

bool isiPad2() {
    return getDeviceType() == IPAD2;
}

bool isiPad3() {
    return getDeviceType() == IPAD3;
}

bool isiPhone() {
    return isiPhone3() || isiPhone4() || isiPhone5();
}

bool isiPhone3() {
    return getDeviceType() == IPHONE_3GS;
}

bool isiPhone4() {
    return getDeviceType() == IPHONE_4 || getDeviceType() == IPHONE_4S;
}

bool isiPhone5() {
    return getDeviceType() == IPHONE_5;
}

}  // namespace ostrel::UtilsDevice
