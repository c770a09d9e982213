/// The sound registry: reads the sound description, builds its groups and sounds, and hands them out by id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/sound/SoundEvents.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Xml.h"

namespace platform {
class Sound;
}

namespace ostrel {

class SoundGroup;
class VlemLoader;
class VlemSound;

/// The audio of the sound "_Buy" is the package's asset "Sound_Buy". Volumes are percentages.
class SoundManager : public EventDispatcher {
public:
    using SoundFactory = std::function<std::shared_ptr<const Sound>()>;

    static constexpr int MAX_NB_CHANNELS = 32;

    /// The registry made last with `create`; a new one when there is none, or after `destroy`.
    static SoundManager& getInstance();

    static void addEmbed(const std::string& fileName, SoundFactory factory);

    /// Sends ON_READY once the description is read: before returning, when it is already loaded.
    void initialize(std::string fileName);

    /// Builds the sounds of these files of the description and sends COMPLETE before returning.
    void addSoundFiles(std::vector<std::string> fileIds, std::string_view type = {});
    void unloadSoundFiles(const std::vector<std::string>& fileIds);
    void unloadAllSounds();
    void destroy();

    /// Null for an id that has no sound.
    std::shared_ptr<VlemSound> operator[](std::string_view id) const;
    std::vector<std::string> getSoundsList() const;

    /// An id that has no sound plays nothing, and is not playing.
    void play(std::string_view id, double startTime = 0, int loops = 0) const;
    bool isPlaying(std::string_view id) const;
    void stopAllSounds() const;

    int getNbSounds() const;
    bool hasFreeChannels() const { return getNbSounds() < MAX_NB_CHANNELS; }

    const std::shared_ptr<SoundGroup>& rootSoundGroup() const { return _rootSoundGroup; }
    std::shared_ptr<SoundGroup> getGroup(std::string_view id) const;
    void addGroup(const std::string& id, std::shared_ptr<SoundGroup> group) { _groups[id] = std::move(group); }

    /// Setting an unknown group does nothing; asking for its volume is an Error.
    void setVolume(std::string_view groupId, double percent = 0) const;
    int getVolume(std::string_view groupId) const;
    void setVolumeGen(double percent = 100) const { setVolume(GENERAL_GROUP, percent); }
    int getVolumeGen() const { return getVolume(GENERAL_GROUP); }

    /// A sound is registered from each `play` to its next `stop`.
    void registerSound(VlemSound& sound);
    void unregisterSound(const VlemSound& sound);
    void muteRegisteredSounds(bool mute = true) const;

    std::string getPathForId(std::string_view fileId) const;
    void updatePathForId(std::string_view fileId, std::string_view path);

    /// Logged in development mode only.
    void displayError(std::string_view code, std::string_view description) const;
    void displayWarning(std::string_view code, std::string_view description) const;

    void playPattern(const std::vector<std::string>& pattern, bool loop) { nextPattern(pattern, loop); }

protected:
    void onCreated() override;

    virtual void onInit();
    virtual void onReady();
    virtual void createGroups(const Xml& description);
    virtual void nextPattern(const std::vector<std::string>& /*pattern*/, bool /*loop*/) {}
    virtual void onLoadSoundFiles();
    virtual void addSound(const std::string& id, std::shared_ptr<VlemSound> sound);
    virtual void destroySound(const std::string& id);
    virtual void importBidon() {}

private:
    template <class T>
    using ById = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view GENERAL_GROUP = "general";

    void addSoundWithAliases(const Xml& element);
    Xml requireFile(std::string_view fileId) const;

    std::string _fileName;
    std::shared_ptr<VlemLoader> _loader;
    Xml _description;
    std::vector<std::string> _currentFileIds;
    ById<Xml> _files;
    std::shared_ptr<SoundGroup> _rootSoundGroup;
    ById<std::shared_ptr<SoundGroup>> _groups;
    ById<std::shared_ptr<VlemSound>> _sounds;
    ById<std::weak_ptr<VlemSound>> _registeredSounds;

    /// Sounds that lost their id while they played: kept so that their groups still reach them.
    std::vector<std::shared_ptr<VlemSound>> _replacedSounds;
};

}  // namespace ostrel
