#include "ostrel/loader/ConfigLoader.h"

#include "ostrel/loader/FileNames.h"
#include "ostrel/system/Config.h"
#include "platform/core/Convert.h"
#include "platform/core/Environment.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace ostrel {
namespace {

Value launchParameter(std::string_view name) {
    const auto& parameters = Environment::getInstance().launchParameters;
    const auto found = parameters.find(name);
    return found == parameters.end() ? Value() : Value(found->second);
}

void applyLaunchParameters() {
    for (const auto& [name, text] : Environment::getInstance().launchParameters) {
        if (!text.empty()) Config::set(name, text);
    }
}

Value valueOf(const Xml& element) {
    const std::string text = element.text();
    const std::string type = element.attribute("type");
    Value parameter = launchParameter(element.name());
    if (text.empty()) return parameter;
    if (type == "Number") return toNumber(text);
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
    if (fileNames.empty()) return;
    _loader = create<VlemLoader>();
    for (const std::string& name : fileNames) _loader->addTxtFile(getPathConfig(name), {}, FileNames::NO_CACHE);
    _loader->addEventListener(VlemLoaderEvent::COMPLETE, this, &ConfigLoader::onManualLoadXML);
    _loader->load();
}

std::string ConfigLoader::getPathConfig(const std::string& fileName) const {
    const Value parameter = launchParameter(tagPath + "Path");
    const std::string base = parameter.toBool() ? parameter.asText() : standAlonePath;
    return base.empty() ? fileName : base + "/" + fileName;
}

void ConfigLoader::onManualLoadXML(VlemLoaderEvent& event) {
    _loader = nullptr;
    log::debug("config(s) loaded by manual call {}", event.description);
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

void ConfigLoader::parseConfig(bool /*manual*/) {
    for (const Xml& element : _contener.children()) Config::set(element.name(), valueOf(element));
    applyLaunchParameters();
}

}  // namespace ostrel
