/*
 * Runs the start-up as a chain of asynchronous steps, from embedded resources and configuration
 * through language, display, GUI, sounds and fonts to the game's content and data. Most steps
 * subscribe to the event that ends their work, usually through `then`, make the request and
 * return; the handler starts the next step. Optional stages with nothing to load call their
 * successor directly. The steps share _stepLoader, the current GUI groups and a progress index, so
 * they must run one at a time. A failure on the way stops the chain and goes to StartupFailure.
 */
#include "ostrel/shell/iOSPreload.h"

#include <algorithm>
#include <iterator>

#include "ostrel/assets/VlemTextureMgr.h"
#include "ostrel/gui/GUIAssetsMgr.h"
#include "ostrel/gui/GUIEvents.h"
#include "ostrel/gui/GUIMgr.h"
#include "ostrel/lang/ExtendedLocale.h"
#include "ostrel/lang/Locale.h"
#include "ostrel/loader/ConfigLoader.h"
#include "ostrel/shell/GameRoot.h"
#include "ostrel/shell/LoadingStageSetup.h"
#include "ostrel/shell/StartupFailure.h"
#include "ostrel/sound/SoundManager.h"
#include "ostrel/system/Config.h"
#include "ostrel/system/Constants.h"
#include "ostrel/system/ExceptionControl.h"
#include "ostrel/system/UtilsSystem.h"
#include "ostrel/text/FontManager.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/display/Display.h"

namespace ostrel {
namespace {

constexpr std::string_view DESCRIPTION_TAG_PATH = "conf";

}  // namespace

void iOSPreload::launch(const std::shared_ptr<EventDispatcher>& stage, double ratio,
                        const ClassOf<ResourceMgr>& resourceMgrClass, std::shared_ptr<APreloadScreen> preloadScreen) {
    _guiRatio = ratio;
    _curStage = stage;
    _preloadScreen = std::move(preloadScreen);
    // The loading callbacks and the failure watch must be in place before the first request, which
    // is init at the end of this method.
    installLoadingStages();
    watchForFailures();
    // An empty class value falls back to the plain ResourceMgr.
    _resources = resourceMgrClass ? resourceMgrClass() : create<ResourceMgr>();
    _resources->addEventListener(ResourceMgrEvent::PROGRESS, this, &iOSPreload::onEmbedProgress);
    then(*_resources, ResourceMgrEvent::COMPLETE, &iOSPreload::onEmbedComplete);
    _resources->init();
}

// Runs a step once, at the next event of this type. The listener goes before the step starts, so
// the step may wait for the same event on the same source again without losing its new listener.
// It removes this object's other listeners of that type on the source too. Call it before the
// request that leads to the event.
void iOSPreload::then(EventDispatcher& source, std::string_view type, Step step) {
    source.addEventListener(type, this, [this, step](Event& event) {
        event.currentTarget()->removeEventListeners(event.type(), this);
        (this->*step)();
    });
}

// The watch has an owner of its own, _failureWatch, so that steps which remove the listeners of
// `this` do not end it.
void iOSPreload::watchForFailures() {
    VlemLoader::common().addEventListener(VlemLoaderEvent::ERROR, &_failureWatch, [this](VlemLoaderEvent& event) {
        fail(fmt::format("{}: {}", event.description, event.reason));
    });
    EventLoop::getInstance().addEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR, &_failureWatch,
                                              [this](UncaughtErrorEvent& event) {
                                                  event.preventDefault();
                                                  fail(event.message);
                                              });
}

void iOSPreload::fail(const std::string& message) {
    // Both sets of callbacks are dropped before the report, so that a second error adds no second
    // notice and no waiting step carries on behind the first.
    _failureWatch.dropCallbacks();
    dropCallbacks();
    // The chain goes on without a broken configuration file, which is then the likely cause of what fails later.
    Names causes = _configLoader ? _configLoader->skippedFiles() : Names();
    causes.push_back(message);
    StartupFailure::report(join(causes, "\n"));
}

void iOSPreload::onEmbedComplete() {
    // `then` has removed the COMPLETE listener only; this also ends the progress one.
    _resources->removeEventListeners(this);
    loadConfig(_curStage.lock());
}

void iOSPreload::loadConfig(const std::shared_ptr<EventDispatcher>& stage) {
    _configLoader = create<ConfigLoader>();
    then(*_configLoader, ConfigLoaderEvent::LOAD_COMPLETE, &iOSPreload::onLoadConfig);
    _configLoader->initialize(stage, getConfigFiles());
}

// The values are checked first, so that the getters for the texture ratio and the file lists,
// which a subclass may base on Config, run after the required keys are known to be filled.
void iOSPreload::onLoadConfig() {
    checkRequiredConfig();
    VlemTextureMgr::getInstance().init(getTextureRatio());
    initFiles();
    onLaunch();
}

// Gathers the faults of all the files before it throws, so that one start shows the whole list. A
// key with an empty text counts as absent: a file "a" with x and y empty adds "a: no value for x,
// y".
void iOSPreload::checkRequiredConfig() const {
    Names faults = _configLoader->refusedValues();
    for (const auto& [file, keys] : getRequiredConfigKeys()) {
        Names missing;
        std::ranges::copy_if(keys, std::back_inserter(missing),
                             [](const std::string& key) { return Config::get(key).toText().empty(); });
        if (!missing.empty()) faults.push_back(fmt::format("{}: no value for {}", file, join(missing, ", ")));
    }
    if (!faults.empty()) throw Error("{}", join(faults, "\n"));
}

void iOSPreload::initFiles() {
    _soundAssetsFiles = getSoundAssetsFiles();
    _fontAssetsFiles = getFontAssetsFiles().value_or(Names());
    _loadDispFiles = getDisplayFiles();
    _loadTxtFiles = getTxtFiles();
    _loadZipFiles = getZipFiles();
}

void iOSPreload::onLaunch() {
    initExceptionControl();
    loadLanguage();
}

void iOSPreload::initExceptionControl() {
    _exceptionControl = create<ExceptionControl>(EventLoop::getInstance());
    _exceptionControl->init();
}

void iOSPreload::loadLanguage() {
    then(ExtendedLocale::getInstance(), ExtendedLocaleEvent::ALL_COMPLETE, &iOSPreload::onLoadLanguage);
    ExtendedLocale::getInstance().initialize(getLocalizeFiles());
}

// A game has to supply a GameRoot here, as onPreloadGraphicAssetsReady throws for the plain Sprite
// of the base.
ClassOf<Sprite> iOSPreload::getOstrelBaseClass() const {
    return classOf<Sprite>;
}

void iOSPreload::initOstrel() {
    Display& display = Display::getInstance();
    const Constants& screen = Constants::getInstance();
    display.stage().setStageSize(screen.GameWidth, screen.GameHeight);
    // These three listeners belong to the display and not to the preload, so they outlast the
    // chain and go on starting and stopping it as the application becomes active or inactive.
    display.addEventListener(DisplayEvent::CONTEXT_CREATED, &display, &Display::start);
    EventLoop::getInstance().addEventListener(EventLoop::ACTIVATE, &display, &Display::start);
    EventLoop::getInstance().addEventListener(EventLoop::DEACTIVATE, &display, &Display::stop);
    // The wait is set before launch, which creates the root.
    then(display, DisplayEvent::ROOT_CREATED, &iOSPreload::loadGUITextures);
    display.launch(getOstrelBaseClass());
}

void iOSPreload::loadGUITextures() {
    Config::setStage(shared(&Display::getInstance().stage()));
    VlemTextureMgr& textures = VlemTextureMgr::getInstance();
    then(textures, VlemTextureEvent::COMPLETE, &iOSPreload::loadGUIDescription);
    textures.addEventListener(VlemTextureEvent::PROGRESS, this, &iOSPreload::onLoadGuiTextureProgress);
    textures.setLoadingTexture(getRestoreLoadingTexture());
    textures.addSpriteSheets(getSpriteSheets());
}

void iOSPreload::onLoadGuiTextureProgress(VlemTextureEvent& event) {
    log::debug("GUI loading: {} of {}", event.current, event.total);
}

void iOSPreload::loadGUIDescription() {
    // Ends the progress listener, which `then` leaves in place.
    VlemTextureMgr::getInstance().removeEventListeners(this);
    _stepLoader = create<VlemLoader>();
    _stepLoader->addTxtFile(getGUIMgrAssetsFileName());
    _stepLoader->addTxtFile(getGUIMgrStructureFileName());
    // The handler needs the event to tell its two senders apart, so it is added directly and not
    // through `then`, and removes itself.
    _stepLoader->addEventListener(VlemLoaderEvent::COMPLETE, this, &iOSPreload::onCreateGUIMgrDescriptionComplete);
    _stepLoader->load();
}

void iOSPreload::onCreateGUIMgrDescriptionComplete(Event& event) {
    event.currentTarget()->removeEventListeners(event.type(), this);
    GUIMgr& description = GUIMgr::getInstance();
    // The other sender is the generator, which has already filled the manager.
    if (event.type() == VlemLoaderEvent::COMPLETE) {
        description.init(VlemLoader::getXml(getGUIMgrStructureFileName()),
                         VlemLoader::getXml(getGUIMgrAssetsFileName()));
    }
    GUIAssetsMgr::init(description.getAssets(), description.getStructure());
    // The shown texts are checked while the description is at hand, and before any graphics are
    // loaded for it.
    Locale::requireShownTexts(GUIAssetsMgr::getInstance().shownTextIds(), getGUIMgrStructureFileName());
    // The manager keeps the structure and has read the catalogue: neither the texts of the two files nor the
    // catalogue's document are asked for again.
    description.init();
    VlemLoader::removeContent(getGUIMgrStructureFileName());
    VlemLoader::removeContent(getGUIMgrAssetsFileName());
    loadPreloadGraphicAssets();
}

// The other way to obtain the description: it is generated from the assets file, whose content
// must already be in VlemLoader. It ends in the same handler as the loaded one, by another event.
void iOSPreload::createGUIMgrDescription() {
    const Xml assets = VlemLoader::getXml(getGUIMgrAssetsFileName());
    GUIMgr& description = GUIMgr::getInstance();
    description.addEventListener(GUIMgrEvent::CREATION_COMPLETE, this, &iOSPreload::onCreateGUIMgrDescriptionComplete);
    description.create(assets, {.exportAfterCreation = exportGUIDescription(),
                                .zipName = getGUIMgrZipFileName(),
                                .structureName = getGUIMgrStructureFileName(),
                                .assetsName = getGUIMgrAssetsFileName(),
                                .ratio = _guiRatio});
}

bool iOSPreload::exportGUIDescription() const {
    return Config::flag("export");
}

void iOSPreload::loadPreloadGraphicAssets() {
    const std::string group = getGraphicLoaderAssetsGroupId();
    if (group.empty()) return onPreloadGraphicAssetsReady();
    // The callback names the step that follows allocation. loadGUI sets it again for its own
    // groups, so it must be set before each load.
    _mallocCompleteCallBack = {this, &iOSPreload::onPreloadGraphicAssetsReady};
    loadGUIGroups({group}, &iOSPreload::onLoadPreloadGraphicAssets);
}

// Replaces the current groups and loads them. mallocGUIGroups later allocates from the same list,
// so no other call may come between a load and its allocation.
void iOSPreload::loadGUIGroups(const Names& groups, Step onLoaded) {
    _curGUIAssetsGroup.clear();
    for (const std::string& group : groups) {
        _curGUIAssetsGroup.emplace_back(group, PatternAsset::FIND_ON_GROUP, PatternAsset::MATCH_ALL);
    }
    _stepLoader = create<VlemLoader>();
    then(*_stepLoader, VlemLoaderEvent::COMPLETE, onLoaded);
    GUIAssetsMgr::getInstance().loadAssets(*_stepLoader, _curGUIAssetsGroup).load();
}

void iOSPreload::mallocGUIGroups() {
    GUIAssetsMgr::getInstance().mallocAssets(this, _curGUIAssetsGroup);
}

void iOSPreload::onPreloadGraphicAssetsReady() {
    const auto root = std::dynamic_pointer_cast<GameRoot>(Display::getInstance().root());
    if (!root) throw Error("getOstrelBaseClass must name a class derived from GameRoot");
    root->mallocInGameAssets({this, &iOSPreload::onGameAssetsReady});
}

void iOSPreload::loadDescription(const std::string& file, std::string_view tagVersion, std::function<void()> use) {
    // The sound and font managers only fall silent over a description that is not well formed, so it is tried first.
    _stepLoader = create<VlemLoader>();
    _stepLoader->addTxtFile(file, DESCRIPTION_TAG_PATH, tagVersion);
    // `file` is captured by value, because the caller's string is gone by the time the loader
    // answers.
    _stepLoader->addEventListener(VlemLoaderEvent::COMPLETE, this, [file, use = std::move(use)] {
        // The result is dropped on purpose: the call is made only so that a broken description
        // raises an error before `use` hands the file to its manager.
        VlemLoader::getXml(file, DESCRIPTION_TAG_PATH);
        use();
    });
    _stepLoader->load();
}

void iOSPreload::loadSoundConfig() {
    const std::string file = getSoundDescriptionFile();
    then(SoundManager::getInstance(), SoundManagerEvent::ON_READY, &iOSPreload::onLoadSoundConfig);
    loadDescription(file, "V_SOUNDS", [file] { SoundManager::getInstance().initialize(file); });
}

void iOSPreload::loadFontDescription() {
    // No value and an empty list differ. Without a value the font description is passed over, and
    // so is the nextStep that follows it; with an empty list the description is read, and only
    // loadFonts has nothing to do.
    if (!getFontAssetsFiles()) return loadContent();
    const std::string file = getFontDescriptionFile();
    then(FontManager::getInstance(), FontManagerEvent::INIT_COMPLETE, &iOSPreload::onLoadFontDescription);
    loadDescription(file, FontManager::TAG_VERSION, [file] { FontManager::getInstance().initialize(file); });
}

void iOSPreload::onLoadFontDescription() {
    nextStep();
    loadContent();
}

void iOSPreload::loadContent() {
    _contentLoader = create<VlemLoader>();
    for (const std::string& file : _loadDispFiles) _contentLoader->addDisplayFile(file);
    for (const std::string& file : _loadTxtFiles) _contentLoader->addTxtFile(file);
    for (const ZipFile& archive : _loadZipFiles) _contentLoader->addZipFile(archive.zip, archive.files);
    // Both listeners are added before doLoadContent, which is given the filled loader.
    then(*_contentLoader, VlemLoaderEvent::END, &iOSPreload::onContentLoaded);
    _contentLoader->addEventListener(VlemLoaderEvent::PROGRESS, this, &iOSPreload::loadingProgress);
    doLoadContent(*_contentLoader);
}

void iOSPreload::onContentLoaded() {
    nextStep();
    loadVideo();
}

void iOSPreload::loadVideo() {
    const std::string name = getVideoIntro();
    // Without a video the chain still passes through onVideoLoded, so the step index advances the
    // same way in both cases.
    if (name.empty()) return onVideoLoded();
    loadMovie(name);
}

void iOSPreload::loadMovie(const std::string& name) {
    // Creating the stream starts the buffering. It sends no event, so the stage's frames are used
    // to look whether it is done.
    _streamIntro.emplace(name);
    Display::getInstance().stage().addEventListener(DisplayEvent::ENTER_FRAME, this, &iOSPreload::loadingMoviePosIntro);
}

void iOSPreload::loadingMoviePosIntro() {
    log::debug("{} {}", _streamIntro->bytesLoaded(), _streamIntro->bytesTotal());
    // The file arrives whole, so progress jumps from 0 to 1 with nothing in between.
    loadingMovieProgress(_streamIntro->isBuffered() ? 1 : 0);
    if (!_streamIntro->isBuffered()) return;
    log::debug("loading movie finish");
    // Without this the next frame would call onVideoLoded again and advance the chain twice.
    Display::getInstance().stage().removeEventListeners(this);
    onVideoLoded();
}

void iOSPreload::onMetaData(const Value& info) {
    for (const auto& [key, value] : info.asMap()) log::debug("{} {}", key, value.toText());
    // The size is kept only when loadMovie has made a stream to hold it.
    if (!_streamIntro) return;
    _streamIntro->width = info["width"].toNumber();
    _streamIntro->height = info["height"].toNumber();
}

void iOSPreload::onXMPData(const Value& /*info*/) {
    log::debug("onXMPData Fired\n");
}

void iOSPreload::onVideoLoded() {
    nextStep();
    loadGUI();
}

void iOSPreload::loadGUI() {
    const Names groups = getGUIAssetsGroupId();
    // With no groups nothing is loaded or allocated, but onGUIReady still counts the step.
    if (groups.empty()) return onGUIReady();
    _mallocProgressCallBack = {this, &iOSPreload::onGUIMallocProgress};
    _mallocCompleteCallBack = {this, &iOSPreload::onGUIReady};
    loadGUIGroups(groups, &iOSPreload::onGUILoaded);
}

void iOSPreload::onGUIReady() {
    nextStep();
    loadSound();
}

void iOSPreload::loadSound() {
    SoundManager& sounds = SoundManager::getInstance();
    then(sounds, Event::COMPLETE, &iOSPreload::onLoadSoundFiles);
    // A sound error is only logged; the chain moves on at COMPLETE alone.
    sounds.addEventListener(SoundManagerEvent::ERROR, this, [](Event& event) { log::debug("error {}", event.type()); });
    sounds.addSoundFiles(_soundAssetsFiles);
}

void iOSPreload::loadFonts() {
    if (_fontAssetsFiles.empty()) return loadBmps();
    then(FontManager::getInstance(), FontManagerEvent::LOAD_COMPLETE, &iOSPreload::onLoadFonts);
    FontManager::getInstance().addPacks(_fontAssetsFiles);
}

// The base only logs. A subclass with plug-ins loads them here and calls onPluginsReady once they
// are there, which leads to endLoad.
void iOSPreload::loadPlugins() {
    log::debug("load plugins");
}

void iOSPreload::onPluginsReady() {
    log::debug("all plugins ready!");
    endLoad();
}

void iOSPreload::endLoad() {
    // Listeners hear of the assets before the data step starts, which keeps the order
    // LOADED_ASSETS, LOADED_DATAS, READY.
    dispatchEvent(ShellEvent(ShellEvent::LOADED_ASSETS));
    nextStep();
    loadDatas();
}

void iOSPreload::onLoadDatas() {
    UtilsSystem::gc();
    dispatchEvent(ShellEvent(ShellEvent::LOADED_DATAS));
    end();
}

void iOSPreload::ready() {
    dispatchEvent(ShellEvent(ShellEvent::READY));
    // The watch ends after READY has been sent, so that a loader error raised while its listeners
    // start the game is still reported. Later errors no longer count as start-up failures.
    _failureWatch.dropCallbacks();
}

// Advances the index into the list of progress values and throws when it leaves the list. With
// three values the index may reach 2, so the third call throws: the list needs one value more than
// there are calls. A subclass that adds a step must lengthen it.
void iOSPreload::nextStep() {
    const std::vector<double> progress = getStepsProgress();
    if (_curStepInd < progress.size()) log::debug("APreload::NextStep::{}", toText(progress[_curStepInd]));
    if (++_curStepInd >= progress.size()) throw Error("APreload::step index out of limits");
}

void iOSPreload::destroy() {
    for (Names* names : {&_soundAssetsFiles, &_fontAssetsFiles, &_loadDispFiles, &_loadTxtFiles}) names->clear();
    SoundManager::getInstance().removeEventListeners(Event::COMPLETE, this);
    SoundManager::getInstance().destroy();
    // Before loadContent, or on a second call, there is no content loader and the shared contents
    // are not flushed.
    if (!_contentLoader) return;
    // The member is emptied before the loader is destroyed, so a call that came back here
    // meanwhile would find null.
    std::exchange(_contentLoader, nullptr)->destroy();
    VlemLoader::flush();
}

}  // namespace ostrel
