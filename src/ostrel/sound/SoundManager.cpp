/*
 * Turns a sound description into groups and sounds that are found by id. This takes two stages:
 * initialize loads and parses the description and builds the group tree, then addSoundFiles builds
 * the sounds of the chosen file elements. The second stage reads the description and looks groups
 * up by name, so it has to wait for ON_READY. The file elements are kept by id, because unloading
 * walks them again to learn which sounds to destroy.
 */
#include "ostrel/sound/SoundManager.h"

#include "ostrel/loader/ApplicationDomainMgr.h"
#include "ostrel/loader/VlemLoader.h"
#include "ostrel/sound/SoundGroup.h"
#include "ostrel/sound/VlemSoundDouble.h"
#include "ostrel/system/Config.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace ostrel {

namespace {

constexpr const char* TAG_PATH = "conf";
constexpr const char* TAG_VERSION = "V_SOUNDS";
constexpr const char* HIGH_QUALITY_PATH = "hifi";

struct ClassState {
    // A plain pointer that owns nothing; it is reset when the manager's singleton scope ends or
    // when the current manager is destroyed.
    SoundManager* current = nullptr;
    std::map<std::string, SoundManager::SoundFactory> embeds;
};

std::vector<Xml> soundElementsOf(const Xml& file) {
    // Sounds sit two levels below the file: its children are named after groups, and their
    // children are the sounds. A null file yields an empty list.
    return file ? file.select("*/*") : std::vector<Xml>();
}

template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view id) {
    // Uses find because operator[] would insert an empty entry for an unknown id. The maps compare
    // with std::less<>, so a string_view needs no temporary string.
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

SoundManager& SoundManager::getInstance() {
    SoundManager* current = singleton<ClassState>().current;
    // The pointer returned by create is dropped at once. The reference stays valid because
    // onCreated has already handed shared ownership to the singleton scope.
    return current ? *current : *create<SoundManager>();
}

void SoundManager::onCreated() {
    // The newest manager takes over as the current one, even when another still exists.
    singleton<ClassState>().current = this;
    SingletonScope::adopt(shared(this), [] { singleton<ClassState>().current = nullptr; });
}

void SoundManager::addEmbed(const std::string& fileName, SoundFactory factory) {
    singleton<ClassState>().embeds[fileName] = std::move(factory);
}

void SoundManager::initialize(std::string fileName) {
    _fileName = std::move(fileName);
    _loader = create<VlemLoader>();
    _loader->addTxtFile(_fileName, TAG_PATH, TAG_VERSION);
    // The listener is added before load, which may complete before it returns; added later, it
    // could miss the event.
    _loader->addEventListener(Event::COMPLETE, this, &SoundManager::onInit);
    _loader->load();
}

void SoundManager::onInit() {
    Xml description;
    // Only malformed XML is caught here: it is logged in development mode and ON_READY is not
    // sent. The shape checks below stand outside the try, so their errors leave this method.
    try {
        description = Xml::parse(VlemLoader::getText(_fileName, TAG_PATH), _fileName);
    } catch (const Error&) {
        return displayError("SoundManager", "description xml not well-formed");
    }
    // A description of another shape would give a game without a sound, and no word of why.
    description.requireChild("files");
    description.requireChild("groups").requireChildren();
    // Stored only after the checks, so a rejected description does not replace an earlier one.
    _description = description;
    createGroups(_description);
    onReady();
}

void SoundManager::onReady() {
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::ON_READY));
}

void SoundManager::createGroups(const Xml& description) {
    // Must come before the tree is built, since each SoundGroup adds itself to the current
    // manager's map while it is being created. Clearing afterwards would leave the lookup by name
    // empty.
    _groups.clear();
    const std::vector<Xml> roots = description.child("groups").children();
    // Only the first child of the groups element becomes the root; any siblings are not built.
    _rootSoundGroup = roots.empty() ? nullptr : create<SoundGroup>(roots.front());
}

void SoundManager::addSoundFiles(std::vector<std::string> fileIds, std::string_view /*type*/) {
    _currentFileIds = std::move(fileIds);
    for (const std::string& id : _currentFileIds) {
        // An unknown id still gets an entry, holding a null element; it produces a warning here
        // and no sounds later.
        _files[id] = _description.child("files").child(id);
        if (!_files[id]) log::warning("{}: no sound file <{}>, so none of its sounds", _fileName, id);
    }
    onLoadSoundFiles();
}

void SoundManager::onLoadSoundFiles() {
    for (const std::string& fileId : _currentFileIds) {
        for (const Xml& element : soundElementsOf(_files[fileId])) {
            // The try is inside the loop so that one faulty sound costs only itself and its
            // aliases, and the others are still built.
            try {
                addSoundWithAliases(element);
            } catch (const Error& error) {
                log::error("SoundManager::onLoadSoundFiles::{}", error.what());
            }
        }
    }
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::COMPLETE));
}

void SoundManager::addSoundWithAliases(const Xml& element) {
    const std::string assetName = "Sound" + element.name();
    const auto audio = Sound::findAsset(assetName);
    // Checked before anything is added, so a missing asset leaves neither the sound nor its
    // aliases half registered.
    if (!audio) throw Error("{}: the package has no audio asset {}", element.where(), assetName);
    const auto group = getGroup(element.parent().name());
    const bool isDouble = element.attribute("double") == "true";
    // An alias has its own id and description but shares the audio, group and double flag of its
    // parent element. An element _Buy with a child _BuyLow gives two sounds, both playing the
    // asset Sound_Buy.
    const auto add = [&](const Xml& description) {
        addSound(description.name(), isDouble ? create<VlemSoundDouble>(audio, description, group)
                                              : create<VlemSound>(audio, description, group));
    };
    add(element);
    for (const Xml& alias : element.children()) add(alias);
}

void SoundManager::addSound(const std::string& id, std::shared_ptr<VlemSound> sound) {
    // The sound that held this id before is kept if it is still playing; for a new id the exchange
    // yields null, which the next line drops. Finished sounds are released only here, at the next
    // addSound, not when they end.
    _replacedSounds.push_back(std::exchange(_sounds[id], std::move(sound)));
    std::erase_if(_replacedSounds, [](const auto& replaced) { return !replaced || !replaced->isPlaying(); });
}

void SoundManager::unloadSoundFiles(const std::vector<std::string>& fileIds) {
    for (const std::string& fileId : fileIds) {
        // Extracting removes the file's entry while keeping its element for the walk below.
        // Unloading the same id twice therefore does nothing the second time.
        const auto file = _files.extract(fileId);
        if (!file) continue;
        for (const Xml& element : soundElementsOf(file.mapped())) {
            destroySound(element.name());
            for (const Xml& alias : element.children()) destroySound(alias.name());
        }
        ApplicationDomainMgr::getInstance().destroyDomain("SoundApplicationDomain::" + fileId);
    }
}

void SoundManager::unloadAllSounds() {
    // The ids are copied first, because unloading erases from the map they come from.
    unloadSoundFiles(keysOf(_files));
}

void SoundManager::destroySound(const std::string& id) {
    // The sound leaves the map before it is destroyed, so a lookup made during destroy no longer
    // finds it.
    if (const auto entry = _sounds.extract(id)) entry.mapped()->destroy();
}

void SoundManager::destroy() {
    // Stopping comes first, while the map still holds the sounds to stop.
    stopAllSounds();
    // A newer manager may have become the current one; destroying an older one must not unset it.
    if (auto& state = singleton<ClassState>(); state.current == this) state.current = nullptr;
    _files.clear();
    _rootSoundGroup = nullptr;
    _sounds.clear();
    _groups.clear();
}

std::shared_ptr<VlemSound> SoundManager::operator[](std::string_view id) const {
    return lookUp(_sounds, id);
}

std::vector<std::string> SoundManager::getSoundsList() const {
    return keysOf(_sounds);
}

void SoundManager::play(std::string_view id, double startTime, int loops) const {
    if (const auto sound = (*this)[id]) sound->play(startTime, loops);
}

bool SoundManager::isPlaying(std::string_view id) const {
    const auto sound = (*this)[id];
    return sound && sound->isPlaying();
}

void SoundManager::stopAllSounds() const {
    // Iterates over a copy, so that the loop and the sounds in it survive if a stop leads to
    // sounds being added or unloaded.
    for (const auto& [id, sound] : ById<std::shared_ptr<VlemSound>>(_sounds)) sound->stop();
}

int SoundManager::getNbSounds() const {
    int count = 0;
    // Counts channels, not sounds: one sound with three channels and another with one make 4,
    // which hasFreeChannels compares with its limit.
    for (const auto& [id, sound] : _sounds) count += sound->getNbChannels();
    return count;
}

std::shared_ptr<SoundGroup> SoundManager::getGroup(std::string_view id) const {
    return lookUp(_groups, id);
}

void SoundManager::setVolume(std::string_view groupId, double percent) const {
    if (const auto group = getGroup(groupId)) group->setVolume(percent);
}

int SoundManager::getVolume(std::string_view groupId) const {
    const auto group = getGroup(groupId);
    if (!group) throw Error("{} has no sound group \"{}\"", _fileName, groupId);
    return group->getVolume();
}

void SoundManager::registerSound(VlemSound& sound) {
    // Converted to a weak pointer on storing, so registration does not keep a sound alive;
    // muteRegisteredSounds skips those that are gone.
    _registeredSounds[sound.soundId()] = shared(&sound);
}

void SoundManager::unregisterSound(const VlemSound& sound) {
    _registeredSounds.erase(sound.soundId());
}

void SoundManager::muteRegisteredSounds(bool mute) const {
    for (const auto& [id, registered] : _registeredSounds) {
        if (const auto sound = registered.lock()) mute ? sound->mute() : sound->unmute();
    }
}

Xml SoundManager::requireFile(std::string_view fileId) const {
    Xml file = _description.child("files").child(fileId);
    // Unlike addSoundFiles, which only warns about an unknown file, the path functions stop with
    // an error.
    if (!file) throw Error("{} has no sound file \"{}\"", _fileName, fileId);
    return file;
}

std::string SoundManager::getPathForId(std::string_view fileId) const {
    return requireFile(fileId).attribute(HIGH_QUALITY_PATH);
}

void SoundManager::updatePathForId(std::string_view fileId, std::string_view path) {
    // The write goes through a temporary, so it relies on Xml being a handle to the element inside
    // the description rather than a copy.
    requireFile(fileId).setAttribute(HIGH_QUALITY_PATH, path);
}

void SoundManager::displayError(std::string_view code, std::string_view description) const {
    if (Config::dev()) log::error("{} : {}", code, description);
}

void SoundManager::displayWarning(std::string_view code, std::string_view description) const {
    if (Config::dev()) log::warning("{} : {}", code, description);
}

}  // namespace ostrel
