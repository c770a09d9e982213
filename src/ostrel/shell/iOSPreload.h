/// The start-up chain: from the package's files to a game that may begin. Each step's end starts the next.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ostrel/assets/INotifyMallocAssets.h"
#include "ostrel/assets/PatternAsset.h"
#include "ostrel/assets/VlemTextureEvent.h"
#include "ostrel/loader/ResourceMgr.h"
#include "ostrel/shell/ClassOf.h"
#include "ostrel/shell/IntroStream.h"
#include "ostrel/shell/ShellEvent.h"
#include "platform/core/Value.h"

namespace platform {
class Sprite;
}

namespace ostrel {

class APreloadScreen;
class ConfigLoader;
class ExceptionControl;

/// A game configures it by overriding the getters, `getOstrelBaseClass` at least, and the progress hooks. A file that
/// cannot be loaded or parsed stops the chain with a StartupFailure.
class iOSPreload : public EventDispatcher, public INotifyMallocAssets {
public:
    using Names = std::vector<std::string>;

    struct ZipFile {
        std::string zip;
        Names files;
    };

    static inline const std::vector<double> STEPS_PROGRESS_NO_DATAS{0.2, 0.3, 0.5, 0.7, 1, 1};
    static inline const std::vector<double> STEPS_PROGRESS_DATAS{0.2, 0.35, 0.45, 0.5, 0.7, 1};

    void launch(const std::shared_ptr<EventDispatcher>& stage, double ratio = 1,
                const ClassOf<ResourceMgr>& resourceMgrClass = {}, std::shared_ptr<APreloadScreen> preloadScreen = {});

    /// Also destroys the sound manager and empties the content registry.
    virtual void destroy();

    void onMallocAssetsProgress(int current, int total) override { _mallocProgressCallBack(current, total); }
    void onMallocAssetsEnd() override { _mallocCompleteCallBack(); }

    /// Null without an intro video.
    IntroStream* getNetStreamIntro() { return _streamIntro ? &*_streamIntro : nullptr; }
    void onMetaData(const Value& info);
    void onXMPData(const Value& info);

    virtual void loadingProgress(VlemLoaderEvent& /*event*/) {}
    virtual void onLoadingBitmapProgress(Event& /*event*/) {}

protected:
    // What to load. An empty name or list skips its step.

    /// The root of the GPU display list, which must be a GameRoot.
    virtual ClassOf<Sprite> getOstrelBaseClass() const;
    virtual std::string getRestoreLoadingTexture() const { return {}; }
    virtual Names getConfigFiles() const { return {"config.xml"}; }
    /// The keys that each configuration file must give, unless a launch parameter does. Read once the files are loaded,
    /// so the keys may depend on others. A key missing ends the start with an error that names its file.
    virtual std::map<std::string, Names> getRequiredConfigKeys() const { return {}; }
    virtual std::string getGraphicLoaderAssetsGroupId() const { return {}; }
    virtual Names getGUIAssetsGroupId() const { return {}; }
    virtual int getTextureRatio() const { return 1; }
    virtual std::string getSoundDescriptionFile() const { return "sound.xml"; }
    virtual Names getSoundAssetsFiles() const { return {"main"}; }
    virtual Names getLocalizeFiles() const { return {"main"}; }
    virtual std::string getFontDescriptionFile() const { return "fonts.xml"; }
    /// Any list, even an empty one, has the font description read.
    virtual std::optional<Names> getFontAssetsFiles() const { return std::nullopt; }
    virtual Names getDisplayFiles() const { return {}; }
    virtual Names getTxtFiles() const { return {}; }
    virtual std::vector<ZipFile> getZipFiles() const { return {}; }
    virtual std::string getGUIContainer() const { return {}; }
    virtual std::string getGUIMgrZipFileName() const { return "GUI.zip"; }
    virtual std::string getGUIMgrStructureFileName() const { return "GUI_structure.xml"; }
    virtual std::string getGUIMgrAssetsFileName() const { return "GUI_assets.xml"; }
    /// Must be longer than the number of counted steps.
    virtual std::vector<double> getStepsProgress() const { return STEPS_PROGRESS_NO_DATAS; }
    virtual std::string getVideoIntro() const { return {}; }
    virtual Names getSpriteSheets() const { return {}; }
    virtual Names getBmpGroups() const { return {}; }

    // Progress hooks.

    virtual void onEmbedProgress(ResourceMgrEvent& /*event*/) {}
    virtual void onLoadGuiTextureProgress(VlemTextureEvent& event);
    virtual void onGUIMallocProgress(int /*current*/, int /*total*/) {}
    virtual void loadingMovieProgress(double /*fraction*/) {}

    // The steps, in their order.

    virtual void onEmbedComplete();
    virtual void loadConfig(const std::shared_ptr<EventDispatcher>& stage);
    virtual void onLoadConfig();
    virtual void onLaunch();
    virtual void initExceptionControl();
    virtual void loadLanguage();
    virtual void onLoadLanguage() { initOstrel(); }
    virtual void initOstrel();
    virtual void loadGUITextures();
    virtual void loadGUIDescription();
    virtual void onCreateGUIMgrDescriptionComplete(Event& event);
    virtual void loadPreloadGraphicAssets();
    virtual void onLoadPreloadGraphicAssets() { mallocGUIGroups(); }
    virtual void onPreloadGraphicAssetsReady();
    virtual void onGameAssetsReady() { loadSoundConfig(); }
    virtual void loadSoundConfig();
    virtual void onLoadSoundConfig() { loadFontDescription(); }
    virtual void loadFontDescription();
    virtual void onLoadFontDescription();
    virtual void loadContent();
    virtual void doLoadContent(VlemLoader& loader) { loader.load(); }
    virtual void onContentLoaded();
    virtual void loadVideo();
    virtual void loadingMoviePosIntro();
    virtual void onVideoLoded();
    virtual void loadGUI();
    virtual void onGUILoaded() { mallocGUIGroups(); }
    virtual void onGUIReady();
    virtual void loadSound();
    virtual void onLoadSoundFiles() { loadFonts(); }
    virtual void loadFonts();
    virtual void onLoadFonts() { loadBmps(); }
    virtual void loadBmps() { onBmpGenerated(); }
    virtual void onBmpGenerated() { onPluginsReady(); }
    virtual void onPluginsReady();
    virtual void endLoad();
    virtual void loadDatas() { onLoadDatas(); }
    virtual void onLoadDatas();
    virtual void end() { ready(); }
    virtual void ready();

    // Hooks that the chain itself never calls.

    virtual void skip() {}
    virtual void init() {}
    virtual void setBmpSize() {}
    virtual void loadPlugins();

    /// Counts a step; throws at the end of the progress table.
    void nextStep();

    /// Buffers a video, then goes on with `onVideoLoded`.
    void loadMovie(const std::string& name);

    /// For a subclass to call, in place of `onCreateGUIMgrDescriptionComplete`, once the GUI catalogue is loaded:
    /// generates the description from symbol libraries. When it is exported, the chain ends there.
    void createGUIMgrDescription();
    bool exportGUIDescription() const;

    double _guiRatio = 1;
    std::size_t _curStepInd = 0;
    std::shared_ptr<APreloadScreen> _preloadScreen;

private:
    using Step = void (iOSPreload::*)();

    /// Runs `step` at the source's next event of that type.
    void then(EventDispatcher& source, std::string_view type, Step step);

    void watchForFailures();
    void fail(const std::string& message);
    void checkRequiredConfig() const;
    void initFiles();
    void loadDescription(const std::string& file, std::string_view tagVersion, std::function<void()> use);
    void loadGUIGroups(const Names& groups, Step onLoaded);
    void mallocGUIGroups();

    std::weak_ptr<EventDispatcher> _curStage;
    std::shared_ptr<ResourceMgr> _resources;
    std::shared_ptr<ConfigLoader> _configLoader;
    std::shared_ptr<ExceptionControl> _exceptionControl;
    std::shared_ptr<VlemLoader> _stepLoader;
    std::shared_ptr<VlemLoader> _contentLoader;
    std::optional<IntroStream> _streamIntro;

    /// Owns the watch for failures, which ends with the chain.
    Object _failureWatch;

    Names _soundAssetsFiles;
    Names _fontAssetsFiles;
    Names _loadDispFiles;
    Names _loadTxtFiles;
    std::vector<ZipFile> _loadZipFiles;

    Patterns _curGUIAssetsGroup;
    Callback<void(int, int)> _mallocProgressCallBack;
    Callback<> _mallocCompleteCallBack;
};

}  // namespace ostrel
