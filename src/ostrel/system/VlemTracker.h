/// The application's one entry to analytics. Without an account or the device's support it only traces.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "ostrel/system/AATracker.h"
#include "platform/core/Singleton.h"

namespace platform {
class AnalyticsTracker;
}

namespace ostrel {

class VlemTracker final : public AATracker, public Singleton<VlemTracker> {
public:
    static constexpr int GA_ERROR_MAXCHARS = 100;

    VlemTracker();
    ~VlemTracker() override;

    void initialize(std::string_view accountGA = {}, std::string_view accountTF = {});

    void trackPage(std::string_view name);

    /// An empty label and the value 0 are left out.
    void trackEvent(std::string_view category, std::string_view action, std::string_view label = {}, int value = 0);

    void trackError(bool fatal, std::string_view description);
    void setDimension(int index, std::string_view value);
    void setMetric(int index, int value);

private:
    /// Traces a call; true when there is a tracker to pass it to.
    bool accepts(std::string_view operation, const std::string& arguments) const;

    std::unique_ptr<AnalyticsTracker> _trackerGA;
};

}  // namespace ostrel
