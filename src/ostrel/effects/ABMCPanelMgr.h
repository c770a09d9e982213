/// The application's side of the development panel for bitmap clips, which is a module of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace platform::native {
class ModuleLoader;
class Sprite;
}  // namespace platform::native

namespace ostrel {

/// The manager made last by `create` is the current one. A panel derives its own from it.
class ABMCPanelMgr : public Object {
public:
    /// Constructs a generated class, which thereby registers its descriptions.
    using DescriptionClass = std::function<void()>;
    using InitCallback = Callback<void(const Value&)>;
    using Names = std::vector<std::string>;

    static constexpr std::string_view PANEL_MODULE = "BMCPanel.symbols";
    static constexpr std::string_view xmlMainNode = "BitmapMovieClips";
    static constexpr std::string_view xmlBMCNode = "bmpMc";
    static constexpr std::string_view xml_States_MainNode = "StateContainers";
    static constexpr std::string_view xml_States_Node = "stateContainer";
    static constexpr std::string_view xml_State_Node = "state";

    /// What the panel reads.
    struct Settings {
        DescriptionClass as_Bmc_Class;
        DescriptionClass as_States_Class;
        std::string xmlFileName = "BitmapMovieClips.xml";
        std::string xml_States_FileName = "StateContainers.xml";
        /// A frame keeps its own trimmed size only when its relative gain exceeds this.
        double bmpMCResize_RelativeMinimumGain = 0;
        std::string moduleListFileName = "modules/list.txt";
        bool useModuleList = false;
        bool visibleRedButton = true;
        /// The modules that the panel never scans.
        Names moduleLoadingExceptionList{"",
                                         std::string(PANEL_MODULE),
                                         "CheatPanel.symbols",
                                         "preload.symbols",
                                         "installer.symbols",
                                         "root.symbols"};
        Names bmpMCParsingExceptionList;
        Names bmpMCResizeExceptionList;
        Names statesParsingExceptionList;
    };

    static Settings& settings();

    /// Null until a manager is made.
    static ABMCPanelMgr* getInstance();

    /// Under the setting "debugGenerateBMC", loads the panel from the package into `container`, which may be null.
    /// Otherwise makes a plain manager, and the loader stays empty.
    static std::shared_ptr<native::ModuleLoader> load(native::Sprite* container, std::string_view rootModuleName,
                                                      std::string_view path = {},
                                                      std::string_view fileName = PANEL_MODULE);

    /// Registers the descriptions; either class may be empty. `callback` is called once a manager is ready, with
    /// `argument` when that tests as true and else with null.
    static void initialize(DescriptionClass bmcDescClass, DescriptionClass statesDescClass, InitCallback callback = {},
                           Value argument = {});

    explicit ABMCPanelMgr(bool isReady = true);

    virtual void switchOpenClose() {}

protected:
    static bool& ready();
    static bool& xmlStatesLoaded();

    static void loadStateXMLDescriptions();
    /// Fills StateMgr's description list. `event` is the end of a loader that the current manager listens to.
    static void onStateXMLDescriptionListLoaded(const Event* event = nullptr);
    static void callInitCallBack();

    void onCreated() override;
    virtual Xml createStateXMLContent(Xml xml) { return xml; }

private:
    static void callBackWhenReady();
};

}  // namespace ostrel
