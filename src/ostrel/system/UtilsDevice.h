/// Which platform and which model of device the application runs on.
#pragma once

#include "ostrel/Namespace.h"

namespace ostrel::UtilsDevice {

enum DeviceType { DEVICE_UNKNOWN = -1, IPHONE_3GS, IPHONE_4, IPHONE_4S, IPHONE_5, IPAD1, IPAD2, IPAD3 };

bool isDestktop();
bool isiOS();

/// Every device that does not run iOS.
bool isAndroid();

bool isAccelerometerEnabled();

/// A desktop passes for the device whose screen is as wide as its window.
DeviceType getDeviceType();

bool isiPad();
bool isiPad1();
bool isiPad2();
bool isiPad3();
bool isiPhone();
bool isiPhone3();
bool isiPhone4();
bool isiPhone5();

}  // namespace ostrel::UtilsDevice
