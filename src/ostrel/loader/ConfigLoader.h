/// Fills Config from the typed configuration files and from the launch parameters, which win.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

class ConfigLoaderEvent : public Event {
public:
    static constexpr std::string_view LOAD_COMPLETE = "ConfigLoaderEvent.LOAD_COMPLETE";

    using Event::Event;
};

class ConfigLoader : public EventDispatcher {
public:
    ConfigLoader();

    /// Files that are already in the registry complete within the call, before `Config::version` is set.
    void initialize(const std::shared_ptr<EventDispatcher>& stage, const std::vector<std::string>& fileNames);

    /// With no name, no event follows.
    void manualLoadConfig(const std::vector<std::string>& fileNames);

    /// What was wrong with each file that was skipped.
    const std::vector<std::string>& skippedFiles() const { return _skippedFiles; }

    /// The value that each file refused holds, with its file and key: one that its type cannot hold, or of a type in
    /// which the key is not read. Nothing of such a file is taken, and the start cannot go on.
    const std::vector<std::string>& refusedValues() const { return _refusedValues; }

    /// Free for a subclass; the loader itself takes its file names from its caller.
    std::string config;
    std::vector<std::string> configs{"config.xml"};

    /// The launch parameter `tagPath` + "Path", else `standAlonePath`, is the files' folder.
    std::string tagPath = "xml";
    std::string standAlonePath;

protected:
    virtual void findVersion();
    virtual void onManualLoadXML(VlemLoaderEvent& event);

    /// A file that is not well formed is skipped.
    virtual void doOnLoadXML(const std::string& file, bool manual);
    virtual void parseConfig(bool manual);
    virtual std::string getPathConfig(const std::string& fileName) const;

    /// The document being parsed.
    Xml _contener;

private:
    std::shared_ptr<VlemLoader> _loader;
    std::vector<std::string> _skippedFiles;
    std::vector<std::string> _refusedValues;
};

}  // namespace ostrel
