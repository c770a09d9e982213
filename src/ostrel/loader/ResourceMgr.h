/// Loads whole folders of the application package into the content registry, each file under its bare name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

class ResourceMgrEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "ResourceMgrEvent.PROGRESS";
    static constexpr std::string_view COMPLETE = "ResourceMgrEvent.COMPLETE";

    explicit ResourceMgrEvent(std::string_view type, double fraction = 0) : Event(type), progress(fraction) {}

    double progress;
};

/// Made by `create`. It runs one load at a time: start the next one after COMPLETE.
class ResourceMgr : public EventDispatcher {
public:
    static constexpr std::string_view GLOBAL_ASSETS = "globalFiles/";
    static constexpr std::string_view TEXTURE_ASSETS = "textures/";
    static constexpr std::string_view LEVEL_ASSETS = "levels/";
    static constexpr std::string_view LOCALISATION_ASSETS = "lang/";

    /// The manager made last, or null.
    static ResourceMgr* getInstance();

    void init() { loadDirectories(getStartDirectories()); }

    std::string getTextureDir() const;

    /// With their subfolders. A missing folder is skipped; an empty one is an Error.
    void loadDirectories(const std::vector<std::string>& directories);

    /// `ids`, when given, are the files' registry ids.
    void loadDisplayFiles(const std::vector<std::string>& files, const std::vector<std::string>& ids = {});

protected:
    void onCreated() override;

    virtual std::vector<std::string> getStartDirectories() const;
    virtual std::string getTextureQuality() const { return "HD"; }
    virtual std::string getLocalistationFile() const { return "EN"; }
    virtual void onProgress(VlemLoaderEvent& event);
    virtual void onComplete(VlemLoaderEvent& event);
    virtual void loadAssetsInDirectory(const std::string& directory);
    virtual std::vector<std::filesystem::path> recursiveGetFiles(const std::filesystem::path& directory) const;
    virtual std::string imgFileNamingRule(const std::string& fileName) const { return fileName; }
    virtual std::string txtFileNamingRule(const std::string& fileName) const { return fileName; }

private:
    void addPicture(const std::string& address, const std::string& id);

    const std::shared_ptr<VlemLoader> _mainLoader = create<VlemLoader>();
};

}  // namespace ostrel
