#include "platform/services/LocalAnalytics.h"

#include <optional>

#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

class FileTracker final : public AnalyticsTracker {
public:
    FileTracker(const std::string& account, bool debug) : _debug(debug) { _context.set("account", account); }

    void setAppVersion(const std::string& version) override { _context.set("appVersion", version); }

    void setCustomDimension(int index, const std::string& value) override {
        _context.set(fmt::format("dimension{}", index), value);
    }

    void setCustomMetric(int index, int value) override { _context.set(fmt::format("metric{}", index), value); }

    void sendView(const std::string& name) override { send(Value::map({{"hit", "view"}, {"name", name}})); }

    void sendEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                   std::optional<int> value) override {
        Value hit = Value::map({{"hit", "event"}, {"category", category}, {"action", action}});
        if (label) hit.set("label", *label);
        if (value) hit.set("value", *value);
        send(std::move(hit));
    }

    void sendException(bool fatal, const std::string& description) override {
        send(Value::map({{"hit", "exception"}, {"fatal", fatal}, {"description", description}}));
    }

private:
    void send(Value hit) const {
        for (const auto& [key, value] : _context.asMap()) hit.set(key, value);
        const std::string line = toJson(hit);
        if (_debug) log::debug("analytics: {}", line);
        try {
            // The file follows the storage folder, which may be set anew while a tracker lives.
            if (const Path file = LocalAnalytics::file(); !_file || _file->file() != file) _file.emplace(file);
            _file->append(line + "\n");
        } catch (const Error& error) {
            // A lost hit must never get in the player's way.
            log::warning("analytics: {}", error.what());
        }
    }

    Value _context;
    bool _debug;
    /// Open from the first hit on: opening the file for each hit cost a popup's first frame a tenth of a millisecond.
    mutable std::optional<AppendedFile> _file;
};

}  // namespace

std::filesystem::path LocalAnalytics::file() {
    return Environment::getInstance().storageFolder / "analytics.jsonl";
}

bool LocalAnalytics::isSupported() const {
    return Environment::getInstance().device != Device::Desktop;
}

std::unique_ptr<AnalyticsTracker> LocalAnalytics::getTracker(const std::string& account) {
    return std::make_unique<FileTracker>(account, _debug);
}

}  // namespace platform
