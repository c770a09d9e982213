/*
 * Reads the descriptions of state containers from XML into `StateMgr`, and calls a stored callback
 * when a manager exists and is marked ready. `initialize` and the loading both end in
 * `callBackWhenReady`, which checks those two conditions. The state they share lies in the `Panel`
 * singleton, not in the instance. `load` brings in the panel's module, or just creates a plain
 * manager when `Config::debugGenerateBMC` is off.
 */
#include "ostrel/effects/ABMCPanelMgr.h"

#include <algorithm>

#include "ostrel/effects/AStateContainersXML.h"
#include "ostrel/effects/StateMgr.h"
#include "ostrel/loader/FileNames.h"
#include "ostrel/system/Config.h"
#include "platform/canvas/ModuleLoader.h"
#include "platform/canvas/Stage.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

constexpr int PANEL_WIDTH = 300;
constexpr std::string_view MATRIX = "transform.matrix";
constexpr std::string_view COLOR_TRANSFORM = "transform.colorTransform";

// Held apart from the manager, as a callback can be stored before a manager has been created.
struct Panel : Singleton<Panel> {
    std::shared_ptr<ABMCPanelMgr> current;
    bool ready = false;
    bool xmlStatesLoaded = false;
    ABMCPanelMgr::InitCallback initCallBack;
    Value initCallBackArgument;
};

// None or one of each transform is accepted; a second `transform.matrix`, say, drops the state
// with an error in the log, and the other states are still read.
bool isTaken(const Xml& state) {
    if (state.child("ignore")) return false;
    for (const std::string_view transform : {MATRIX, COLOR_TRANSFORM}) {
        if (state.children(transform).size() <= 1) continue;
        log::error(
            "ERROR : ABMCPanelMgr::onStateXMLDescriptionListLoaded : + d'une {} pour le stateContainer {} state {} - "
            "{}",
            transform, state.parent().attribute("class"), state.attribute("name"), state.attribute("class"));
        return false;
    }
    return true;
}

StateDescription readState(const Xml& state) {
    // An element that is not there gives no value, which differs from one with empty text.
    const auto textOf = [](const Xml& element) { return element ? std::optional(element.text()) : std::nullopt; };
    return {.myclass = state.requireAttribute("class"),
            .index = toInt32(state.number("index")),
            .transform_matrix = textOf(state.child(MATRIX)),
            .transform_colorTransform = textOf(state.child(COLOR_TRANSFORM))};
}

StateDescriptionList readContainers(const std::vector<Xml>& containers) {
    StateDescriptionList list;
    for (const Xml& container : containers) {
        StateDescriptions states;
        for (const Xml& state : container.children(ABMCPanelMgr::xml_State_Node)) {
            // A later state of the same name replaces the earlier one.
            if (isTaken(state)) states[state.requireAttribute("name")] = readState(state);
        }
        // A class whose states were all dropped gets no entry.
        if (!states.empty()) list[container.requireAttribute("class")] = std::move(states);
    }
    return list;
}

}  // namespace

ABMCPanelMgr::Settings& ABMCPanelMgr::settings() {
    return singleton<Settings>();
}

ABMCPanelMgr* ABMCPanelMgr::getInstance() {
    return Panel::getInstance().current.get();
}

bool& ABMCPanelMgr::ready() {
    return Panel::getInstance().ready;
}

bool& ABMCPanelMgr::xmlStatesLoaded() {
    return Panel::getInstance().xmlStatesLoaded;
}

// Readiness is shared, so a new manager overwrites what an earlier one had set.
ABMCPanelMgr::ABMCPanelMgr(bool isReady) {
    ready() = isReady;
}

void ABMCPanelMgr::onCreated() {
    // This reference keeps the manager alive, and lets go of the one before it.
    Panel::getInstance().current = shared(this);
    log::debug("new ABMCPanelMgr {}", className(typeid(*this)));
}

std::shared_ptr<native::ModuleLoader> ABMCPanelMgr::load(native::Sprite* container, std::string_view rootModuleName,
                                                         std::string_view path, std::string_view fileName) {
    log::debug("ABMCPanelMgr.load : loads ? {}", Config::debugGenerateBMC());
    Names& skipped = settings().moduleLoadingExceptionList;
    if (std::ranges::find(skipped, rootModuleName) == skipped.end()) skipped.emplace_back(rootModuleName);

    auto loader = create<native::ModuleLoader>();
    if (!Config::debugGenerateBMC()) {
        create<ABMCPanelMgr>();
        return loader;
    }
    log::debug("ABMCPanelMgr.load : loading starts");
    const std::string address = fmt::format("{}{}", path, fileName);
    const auto file = FileNames::packageFileOf(address);
    // Checked before the loader joins the container, so that a refused address leaves nothing on
    // display.
    if (!file) throw Error("the panel module \"{}\" lies outside the package", address);
    if (container) {
        container->addChild(loader);
        const int stageWidth = native::Stage::getInstance().stageWidth();
        log::debug("ABMCPanelMgr.load Stage {}", stageWidth);
        // On a stage 1000 wide the panel starts at 700, which leaves it 300 up to the right edge.
        loader->setX(stageWidth - PANEL_WIDTH);
    }
    loader->load(*file);
    loader->setClickable(false);
    return loader;
}

void ABMCPanelMgr::initialize(DescriptionClass bmcDescClass, DescriptionClass statesDescClass, InitCallback callback,
                              Value argument) {
    settings().as_Bmc_Class = std::move(bmcDescClass);
    settings().as_States_Class = std::move(statesDescClass);
    if (settings().as_Bmc_Class) settings().as_Bmc_Class();
    if (settings().as_States_Class) loadStateXMLDescriptions();
    // If no manager is ready yet, the callback and its argument wait here for a later
    // `callBackWhenReady`; another `initialize` replaces them.
    Panel::getInstance().initCallBack = std::move(callback);
    Panel::getInstance().initCallBackArgument = std::move(argument);
    callBackWhenReady();
}

void ABMCPanelMgr::loadStateXMLDescriptions() {
    log::debug("ABMCPanelMgr.loadStateXMLDescriptions");
    if (xmlStatesLoaded()) {
        log::error("ERROR : ABMCPanelMgr.loadStateXMLDescriptions : xml déja chargé, on ne recharge pas.");
        // The descriptions are there already, so a waiting callback may still go out.
        return callBackWhenReady();
    }
    if (settings().as_States_Class) settings().as_States_Class();
    onStateXMLDescriptionListLoaded();
}

void ABMCPanelMgr::onStateXMLDescriptionListLoaded(const Event* event) {
    // There is no event when `loadStateXMLDescriptions` calls this directly; after an event, the
    // manager stops listening for that type on its sender.
    if (event) event->currentTarget()->removeEventListeners(event->type(), getInstance());
    const std::vector<Xml> containers = AStateContainersXML::getXML().children(xml_States_Node);
    const auto& list = StateMgr::xmlDescriptionList() = readContainers(containers);
    // Set only after the list has been read: if reading throws, the flag stays false and loading
    // can be tried again.
    xmlStatesLoaded() = true;
    log::debug(
        "ABMCPanelMgr::onStateXMLDescriptionListLoaded. Descriptions ready for use ({} entrées, {} "
        "(UI)StateContainers sans les ignorés).",
        containers.size(), list->size());
    callBackWhenReady();
}

void ABMCPanelMgr::callBackWhenReady() {
    if (getInstance() && ready()) callInitCallBack();
}

void ABMCPanelMgr::callInitCallBack() {
    // Cleared first: the callback may well set the next one.
    const InitCallback callback = std::exchange(Panel::getInstance().initCallBack, nullptr);
    const Value argument = std::exchange(Panel::getInstance().initCallBackArgument, Value());
    // An argument that counts as false is passed as an empty `Value`.
    callback(argument.toBool() ? argument : Value());
}

}  // namespace ostrel
