/*
 * Reads an XML description of font packs, chooses a file suffix for each pack by language, loads
 * the files not yet held and registers their fonts. Control runs from initialize to onInit, which
 * fills the description that chooseVariant needs, and then from addPacks through onLoadPackFiles
 * to registerVariant. The map of registered suffixes is the shared state: it decides which packs
 * are registered again, and its keys are what majLoadedPacks asks for anew.
 */
#include "ostrel/text/FontManager.h"

#include "ostrel/lang/Locale.h"
#include "ostrel/loader/VlemLoader.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/FontRegistry.h"
#include "platform/canvas/SymbolLibrary.h"
#include "platform/canvas/TextField.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

std::string managedName(const std::string& fontName) {
    // A name that has the prefix is kept, so a second pass changes nothing: "Title" becomes
    // "_Title" and stays "_Title".
    return fontName.starts_with(FontManager::FONT_PREFIX) ? fontName : std::string(FontManager::FONT_PREFIX) + fontName;
}

}  // namespace

void FontManager::initialize(std::string fileName) {
    _fileName = std::move(fileName);
    VlemLoader& loader = newLoader({this, &FontManager::onInit});
    loader.addTxtFile(_fileName, DESCRIPTION_TAG_PATH, TAG_VERSION);
    loader.load();
}

void FontManager::onInit() {
    // When the parsing throws, _description keeps what it held, and neither onReady nor
    // INIT_COMPLETE follows.
    try {
        _description = VlemLoader::getXml(_fileName, DESCRIPTION_TAG_PATH);
    } catch (const Error& error) {
        log::error("FontManager : description xml not well-formed ({})", error.what());
        return;
    }
    log::debug("Font manager description loaded");
    onReady();
    dispatchEvent(FontManagerEvent(FontManagerEvent::INIT_COMPLETE));
}

void FontManager::addPacks(const std::vector<std::string>& packs) {
    std::vector<PackVariant> variants;
    // The suffixes are chosen once, before the load, and handed to the callback, so a language
    // change in between cannot make the registered classes differ from the loaded files. A pack
    // that makes chooseVariant throw stops the call before a loader exists.
    for (const std::string& pack : packs) variants.push_back({pack, chooseVariant(pack)});

    VlemLoader& loader = newLoader({this, [this, variants] { onLoadPackFiles(variants); }});
    for (const auto& [pack, suffix] : variants) {
        const std::string file = pack + suffix + std::string(native::SYMBOL_LIBRARY_EXTENSION);
        if (!VlemLoader::getContent(file, PACK_TAG_PATH)) loader.addDisplayFile(file, PACK_TAG_PATH, TAG_VERSION);
    }
    loader.load();
}

void FontManager::majLoadedPacks() {
    std::vector<std::string> packs;
    for (const auto& [pack, suffix] : _registeredVariants) packs.push_back(pack);
    addPacks(packs);
}

void FontManager::onLoadPackFiles(const std::vector<PackVariant>& variants) {
    for (const PackVariant& variant : variants) {
        const auto registered = _registeredVariants.find(variant.pack);
        // A pack is registered when it is new or its suffix has changed: "main" held as "_gen" is
        // left alone until another suffix is chosen for it.
        if (registered == _registeredVariants.end() || registered->second != variant.suffix) registerVariant(variant);
    }
    dispatchEvent(FontManagerEvent(FontManagerEvent::LOAD_COMPLETE));
}

void FontManager::setUseFontManager(native::TextField& field) const {
    TextFormat format = field.format();
    if (format.font.starts_with(FONT_PREFIX)) {
        log::debug("le textfield utilise déja les fonts du FontManager");
        return;
    }
    format.font = managedName(format.font);
    field.setFormat(format);
    field.setFontSource(native::FontSource::Registered);
}

/// The loader is kept until it completes or fails.
VlemLoader& FontManager::newLoader(Callback<> onComplete) {
    VlemLoader* loader = _loaders.emplace_back(create<VlemLoader>()).get();
    // The listener holds a raw pointer, used only for comparison. A shared one would make the
    // loader own itself through its own listener.
    const auto release = [this, loader] {
        std::erase_if(_loaders, [loader](const auto& kept) { return kept.get() == loader; });
    };
    loader->addEventListener(VlemLoaderEvent::ERROR, this, release);
    loader->addEventListener(VlemLoaderEvent::COMPLETE, this, [release, onComplete = std::move(onComplete)] {
        release();
        onComplete();
    });
    return *loader;
}

std::string FontManager::chooseVariant(const std::string& pack) const {
    if (!isReady()) throw Error("the font pack \"{}\" is asked for before the font description is loaded", pack);
    const std::string language = Locale::getDefaultLang();
    for (const Xml& variant : _description.requireChild(pack).child("files").children()) {
        const std::string languages = variant.child("languages").text();
        // This is a substring test and the first match wins, so the order in the XML decides: "en"
        // is found in "fr,en", and later variants are not looked at.
        if (languages.find(language) == std::string::npos) continue;
        std::string suffix = variant.child("name").text();
        log::debug("found in {} --> {}", languages, suffix);
        return suffix;
    }
    log::warning("FontManager : Error : language {} not found in xml for pack {}. Using _gen as default.", language,
                 pack);
    return std::string(GENERAL_VARIANT);
}

void FontManager::registerVariant(const PackVariant& variant) {
    for (const Xml& entry : _description.child(variant.pack).child("fonts").children("font")) {
        const std::string fontClass = variant.pack + variant.suffix + std::string(FONT_CLASS_INFIX) + entry.text();
        const native::FontDefinition* definition = native::Domain::application()->findFont(fontClass);
        if (!definition) throw Error("{}: no loaded pack holds the font class \"{}\"", entry.where(), fontClass);
        // The class name serves only for the lookup. The registry's key comes from the
        // definition's own font name, with the prefix added where it is missing.
        FontRegistry::getInstance().add(managedName(definition->fontName), definition->font);
    }
    // Recorded only after the whole loop: if a font class is missing, the throw leaves the earlier
    // entry or none, and the next load of this suffix tries again.
    _registeredVariants[variant.pack] = variant.suffix;
}

}  // namespace ostrel
