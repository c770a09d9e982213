/// What the program knows about the device and about how it was started. The runtime fills it in.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/core/Singleton.h"

namespace platform {

enum class Device { Desktop, Ios, Android };

struct Environment : Singleton<Environment> {
    Device device = Device::Desktop;

    /// The operating system with its version and the model, as the device tells them: "iPhone OS 7.1 iPad3,1".
    std::string os = "Linux";
    std::string manufacturer = "Linux";
    std::string languageCode = "fr";
    int screenWidth = 1024;
    int screenHeight = 768;
    bool hasAccelerometer = false;

    /// The application package, read only.
    std::filesystem::path applicationFolder;

    /// Where the application may write.
    std::filesystem::path storageFolder;

    /// The version number of the application's descriptor.
    std::string version = "1.0.0";

    std::map<std::string, std::string, std::less<>> launchParameters;

    /// Sets `device` with the `os` and `manufacturer` of a typical device of that kind.
    void useProfile(Device profile);
};

}  // namespace platform
