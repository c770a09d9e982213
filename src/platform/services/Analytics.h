/// The device's analytics library, as the program sees it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Sends the hits of one account. Dimensions and metrics go with every hit sent after them.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void setAppVersion(const std::string& version) = 0;
    virtual void setCustomDimension(int index, const std::string& value) = 0;
    virtual void setCustomMetric(int index, int value) = 0;

    virtual void sendView(const std::string& name) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::optional<std::string>& label, std::optional<int> value) = 0;
    virtual void sendException(bool fatal, const std::string& description) = 0;
};

/// A port or the stand-in installs one with `installSingleton<Analytics>`; without one, analytics are unsupported.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isSupported() const = 0;
    virtual void setDebug(bool debug) = 0;
    virtual std::unique_ptr<AnalyticsTracker> getTracker(const std::string& account) = 0;
};

}  // namespace platform
