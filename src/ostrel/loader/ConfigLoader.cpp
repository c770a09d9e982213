/*
 * Loads configuration files and writes their values into `Config`. `initialize` applies the launch
 * parameters and starts the load; once the files are there, each is parsed in turn, and
 * LOAD_COMPLETE follows. Launch parameters are applied again after each accepted file, so they win
 * over what it says. A file that cannot be read or holds a bad value is recorded and left out, and
 * the others still count.
 */
#include "ostrel/loader/ConfigLoader.h"

#include <array>
#include <cmath>

#include "ostrel/loader/FileNames.h"
#include "ostrel/system/Config.h"
#include "platform/core/Convert.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

// A missing parameter gives the null value, which `valueOf` tells apart from a given one.
Value launchParameter(std::string_view name) {
    const auto& parameters = Environment::getInstance().launchParameters;
    const auto found = parameters.find(name);
    return found == parameters.end() ? Value() : Value(found->second);
}

void applyLaunchParameters() {
    for (const auto& [name, text] : Environment::getInstance().launchParameters) {
        // A parameter without text does not wipe the setting of that name.
        if (!text.empty()) Config::set(name, text);
    }
}

/// The kind that a type of the file gives; nothing for the types that hold any text.
std::optional<Config::Kind> kindOf(std::string_view type) {
    if (type == "Boolean") return Config::Kind::Flag;
    if (type == "Array") return Config::Kind::List;
    if (type == "String") return Config::Kind::Text;
    return std::nullopt;
}

/// Throws an Error that names the file, the key and the value when the value is not of its type, or its type is not
/// the one in which the key is read: a folder typed as a number would be the folder "NaN".
void checkType(const Xml& element, const std::string& text, const std::string& type) {
    const auto refuse = [&](std::string_view why) {
        throw Error("{}: <{} type=\"{}\">{}</{}> {}", element.source(), element.name(), type, text, element.name(),
                    why);
    };
    // Text that does not convert gives NaN, which this test catches along with the infinities.
    if (type == "Number" && !std::isfinite(toNumber(text))) refuse("is not a number");
    const auto declared = Config::declaredKind(element.name());
    // Keys without a declared kind, and types not known here, pass. "Number" has no kind of its
    // own, so it is refused for a declared key, as is "String" for a list.
    if (!declared || (type != "Number" && !kindOf(type)) || kindOf(type) == declared) return;
    // Indexed by the value of the enum, so the order must follow that of `Config::Kind`.
    constexpr std::array<std::string_view, 3> KINDS{"a text", "a flag (Boolean)", "a list (Array)"};
    refuse(fmt::format("is read as {}", KINDS.at(static_cast<std::size_t>(*declared))));
}

Value valueOf(const Xml& element) {
    const std::string text = element.text();
    const std::string type = element.attribute("type");
    Value parameter = launchParameter(element.name());
    // An empty element leaves the value to the launch parameter, whatever its type, and gives null
    // when there is none.
    if (text.empty()) return parameter;
    checkType(element, text, type);
    if (type == "Number") return toNumber(text);
    // The comparison is exact: "TRUE" and "1" are false.
    if (type == "Boolean") return text == "true";
    if (type == "Array") return Value::listOf(split(text, ","));
    return parameter.isNull() ? Value(text) : parameter;
}

}  // namespace

ConfigLoader::ConfigLoader() {
    log::debug("ConfigLoader");
}

void ConfigLoader::initialize(const std::shared_ptr<EventDispatcher>& stage,
                              const std::vector<std::string>& fileNames) {
    // Keeps this object alive to the end of the call: the load may complete inside it, and a
    // listener could then drop the last other reference.
    const auto keep = Owner(this).pin();
    if (stage) Config::setNativeStage(stage);
    log::debug("ConfigLoader::init");
    applyLaunchParameters();
    manualLoadConfig(fileNames);
    findVersion();
}

void ConfigLoader::findVersion() {
    Config::set("version", Environment::getInstance().version);
    log::debug("current version:{}", Config::version());
}

void ConfigLoader::manualLoadConfig(const std::vector<std::string>& fileNames) {
    log::debug("ConfigLoader::manualLoadConfig::{}", fileNames.size());
    // Without names nothing is loaded and LOAD_COMPLETE is not sent.
    if (fileNames.empty()) return;
    _loader = create<VlemLoader>();
    for (const std::string& name : fileNames) _loader->addTxtFile(getPathConfig(name), {}, FileNames::NO_CACHE);
    // Registered before `load`, which may complete before it returns.
    _loader->addEventListener(VlemLoaderEvent::COMPLETE, this, &ConfigLoader::onManualLoadXML);
    _loader->load();
}

// The launch parameter named by `tagPath` goes before `standAlonePath`. The base "conf" turns
// "main.xml" into "conf/main.xml"; without a base the name stays as it is.
std::string ConfigLoader::getPathConfig(const std::string& fileName) const {
    const Value parameter = launchParameter(tagPath + "Path");
    const std::string base = parameter.toBool() ? parameter.asText() : standAlonePath;
    return base.empty() ? fileName : base + "/" + fileName;
}

void ConfigLoader::onManualLoadXML(VlemLoaderEvent& event) {
    _loader = nullptr;
    log::debug("config(s) loaded by manual call {}", event.description);
    // The event gives the files as one list separated by commas. They are applied in that order,
    // so a later file overrides an earlier one.
    for (const std::string& file : split(event.description, ",")) doOnLoadXML(file, true);
    dispatchEvent(ConfigLoaderEvent(ConfigLoaderEvent::LOAD_COMPLETE));
}

void ConfigLoader::doOnLoadXML(const std::string& file, bool manual) {
    try {
        _contener = VlemLoader::getXml(file);
    } catch (const Error& error) {
        log::error("ConfigLoader description xml not well-formed: {}", error.what());
        _skippedFiles.emplace_back(error.what());
        return;
    }
    parseConfig(manual);
}

// Converts the whole file before setting anything, so one refused value leaves `Config` without a
// half of that file.
void ConfigLoader::parseConfig(bool /*manual*/) {
    std::vector<std::pair<std::string, Value>> values;
    try {
        for (const Xml& element : _contener.children()) values.emplace_back(element.name(), valueOf(element));
    } catch (const Error& error) {
        log::error("{}", error.what());
        _refusedValues.emplace_back(error.what());
        return;
    }
    for (auto& [key, value] : values) Config::set(key, std::move(value));
    // The loop above may just have overwritten a launch parameter, so they are put back.
    applyLaunchParameters();
}

}  // namespace ostrel
