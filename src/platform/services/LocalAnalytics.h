/// The stand-in for an analytics library: it writes hits to a file and sends nothing anywhere.
#pragma once

#include <filesystem>

#include "platform/services/Analytics.h"

namespace platform {

/// Unsupported on a desktop. Under a device profile each hit is one JSON line of `file()`.
class LocalAnalytics final : public Analytics {
public:
    /// In the storage folder.
    static std::filesystem::path file();

    bool isSupported() const override;
    void setDebug(bool debug) override { _debug = debug; }
    std::unique_ptr<AnalyticsTracker> getTracker(const std::string& account) override;

private:
    bool _debug = false;
};

}  // namespace platform
