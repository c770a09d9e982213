/*
 * Forwards views, events, errors and custom values to the analytics tracker. Each sending method
 * first passes through accepts(), which logs the call and refuses it while there is no tracker, so
 * they may be called before initialize() or without analytics.
 */
#include "ostrel/system/VlemTracker.h"

#include "ostrel/system/Config.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/services/Analytics.h"

namespace ostrel {

VlemTracker::VlemTracker() = default;
VlemTracker::~VlemTracker() = default;

void VlemTracker::initialize(std::string_view accountGA, std::string_view /*accountTF*/) {
    auto* analytics = findSingleton<Analytics>();
    if (accountGA.empty() || !analytics || !analytics->isSupported()) return;
    analytics->setDebug(true);
    _trackerGA = analytics->getTracker(std::string(accountGA));
    // The version is read once, here, so the configuration must be loaded earlier; otherwise
    // "0.0.0" is sent.
    _trackerGA->setAppVersion(Config::version());
}

void VlemTracker::trackPage(std::string_view name) {
    if (accepts("trackPage", std::string(name))) _trackerGA->sendView(std::string(name));
}

void VlemTracker::trackEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    if (!accepts("trackEvent", fmt::format("{}::{}::{}", category, action, label.empty() ? "null" : label))) return;
    // An empty label and a value of 0 are sent as absent, so an event cannot report a real 0.
    _trackerGA->sendEvent(std::string(category), std::string(action),
                          label.empty() ? std::nullopt : std::optional<std::string>(label),
                          value == 0 ? std::nullopt : std::optional(value));
}

void VlemTracker::trackError(bool fatal, std::string_view description) {
    if (!accepts("trackError", fmt::format("{}::{}", fatal, description))) return;
    // The cut is made on decoded text, so that it cannot split a character of several bytes; the
    // log keeps the full description.
    _trackerGA->sendException(fatal, encodeUtf8(decodeUtf8(description).substr(0, GA_ERROR_MAXCHARS)));
}

void VlemTracker::setDimension(int index, std::string_view value) {
    if (!accepts("setDimension", fmt::format("{}::{}", index, value))) return;
    _trackerGA->setCustomDimension(index, std::string(value));
}

void VlemTracker::setMetric(int index, int value) {
    if (accepts("setMetric", fmt::format("{}::{}", index, value))) _trackerGA->setCustomMetric(index, value);
}

bool VlemTracker::accepts(std::string_view operation, const std::string& arguments) const {
    // Logged before the test, so calls can be followed even on a device without a tracker.
    log::debug("VlemTracker::{}::{}", operation, arguments);
    if (!_trackerGA) log::debug("VlemTracker::{}::not supported by your device or the game configuration", operation);
    return _trackerGA != nullptr;
}

}  // namespace ostrel
