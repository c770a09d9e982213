/*
 * Instantiates the container symbol of a group and walks its children, writing each described
 * container with its children into the structure and adding the catalogue entries that are
 * lacking. The walk also collects the needed ids, by which reconcile then removes the entries that
 * nothing uses, so it must come first. Text symbols met on the way are measured, and their fonts
 * go to the report that finish writes, after the last group. The structure, the searched symbols
 * and the fonts are kept from group to group; the needed ids start afresh with each.
 */
#include "ostrel/tools/GUIDescriptionWriter.h"

#include <algorithm>

#include "ostrel/system/Config.h"
#include "ostrel/text/VlemTextField.h"
#include "ostrel/tools/GUITemplates.h"
#include "ostrel/utils/UtilsString.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Pixel.h"
#include "platform/canvas/SymbolBuilder.h"
#include "platform/core/Convert.h"
#include "platform/core/Log.h"

namespace ostrel {
namespace {

constexpr std::string_view ERROR_PREFIX = "** GUIMgr::createDescription Error **";
/// How the names begin that a library gives to children that have none.
constexpr std::string_view AUTOMATIC_NAME = "instance";

template <class T>
const T* as(const native::Node* node) {
    return dynamic_cast<const T*>(node);
}

bool exportsAssets() {
    return Config::flag("exportAssets");
}

std::string shortClassName(const native::Node& symbol) {
    const std::string name = native::dottedName(symbol.definitionName());
    // A name without a dot is kept whole: `npos` plus one is 0.
    return name.substr(name.rfind('.') + 1);
}

std::string idOf(const Xml& catalogueEntry) {
    return catalogueEntry.child("id").text();
}

void appendText(Xml& element, std::string_view name, std::string_view text) {
    element.append(name).setText(text);
}

void appendHundredths(Xml element, std::initializer_list<std::pair<std::string_view, double>> numbers) {
    // Rounds to two decimals: 1.2345 becomes 123, then 1.23.
    for (const auto& [name, number] : numbers) appendText(element, name, toText(roundHalfUp(number * 100) / 100));
}

void appendData(Xml& catalogueEntry, std::string_view id, std::string_view value) {
    // Each call opens a `datas` of its own, so an entry that needs a second value must not get it
    // by a second call. getXMLAssets makes one call at most.
    Xml data = catalogueEntry.append("datas").append("data");
    appendText(data, "id", id);
    appendText(data, "value", value);
}

std::string_view nodeClassOf(const native::Node& container) {
    // A class derived from one of these templates matches too. The three are siblings, so the
    // order of the tests does not matter; a test for AssetTemplate would have to come last.
    if (as<VlemButtonTemplate>(&container)) return "net.korvel.ostrel.gui.assets.VlemButton";
    if (as<InteractiveLabelTemplate>(&container)) return "net.korvel.ostrel.gui.labels.InteractiveLabel";
    if (as<TransitionLabelTemplate>(&container)) return "net.korvel.ostrel.gui.labels.TransitionLabel";
    return "net.korvel.ostrel.gui.GUIContainer";
}

/// The colour under the colour transforms of the symbol and of all that holds it.
std::uint32_t shownColor(std::uint32_t color, const native::Node& symbol) {
    ColorTransform colors;
    // From the symbol outwards, so that its own transform comes first and the outermost last.
    for (const native::Node* node = &symbol; node; node = node->parent()) colors = colors.then(node->colorTransform());
    return colors.apply(color | pixel::OPAQUE_BLACK) & pixel::RGB_MASK;
}

void traceDuplicates(const Xml& group) {
    std::set<std::string> met;
    for (const Xml& entry : group.descendants("asset")) {
        // Looks at nested entries too, and only warns: the duplicates stay in the catalogue.
        if (!met.insert(idOf(entry)).second) log::warning("error duplicate id::mapA::{}", idOf(entry));
    }
}

}  // namespace

GUIDescriptionWriter::GUIDescriptionWriter(double ratio) : _ratio(ratio) {
    // The sections are made at once because the other methods fetch them by name and do not create
    // them.
    for (const std::string_view section : {"assets", "txtfields", "fonts"}) _structure.append(section);
}

void GUIDescriptionWriter::describeGroup(const Xml& group) {
    const std::string symbolName = group.child("container").text();
    if (symbolName.empty()) return;
    const auto container = native::Domain::application()->instantiate<native::Sprite>(symbolName);
    if (container->numChildren() == 0) throw Error("{} La description du GUI {} est vide", ERROR_PREFIX, idOf(group));
    // Ids left from the group before would keep entries alive that this one no longer uses.
    _tmpAssets.clear();
    browse(*container, group);
    traceDuplicates(group);
    reconcile(group, *container);
}

void GUIDescriptionWriter::reconcile(const Xml& group, const native::Sprite& container) const {
    Xml catalogue = group.child("assets");
    // A group without the element passes as long as the walk needed no entry. Otherwise the ids
    // are logged first, since the error names only the group.
    if (!catalogue && !_tmpAssets.empty()) {
        log::warning("GUIMgr::createDescription::0 entries for {} symbols", _tmpAssets.size());
        for (const std::string& id : _tmpAssets) log::warning("GUIMgr::createDescription::Error::{}", id);
        throw Error("{} {} : il manque au XML des assets présents dans la bibliothèque", ERROR_PREFIX, idOf(group));
    }
    // The container's own children get no entry from the walk, but one written by hand is still good.
    Names existing = _tmpAssets;
    for (const auto& child : container.children()) existing.insert(shortClassName(*child));
    for (const Xml& entry : catalogue.children("asset")) {
        if (!existing.contains(idOf(entry))) catalogue.remove(entry);
    }
}

void GUIDescriptionWriter::browse(const native::Sprite& symbol, const Xml& group) {
    Xml containers = _structure.child("assets");
    Xml childEntries;
    // For a GUITemplate `childEntries` stays null: its children are walked, but get neither a
    // place in the structure nor a catalogue entry here.
    if (!as<GUITemplate>(&symbol)) {
        childEntries = containers.appendCopy(getXMLStructure(symbol, false, false)).append("assets");
        // A container met again goes to searchTextFieldInSprite, which this mark makes return at
        // once. Without it, the texts of the container would be described twice.
        _browsedTextFields.insert(shortClassName(symbol));
    }
    for (const auto& child : symbol.children()) {
        if (child->definitionName().empty()) continue;
        if (childEntries) {
            // Written for each placement, even of a symbol seen before, as name and matrix differ;
            // the catalogue takes an id once.
            childEntries.appendCopy(getXMLStructure(*child));
            addToCatalogue(*child, group);
        }
        const auto* sprite = as<native::Sprite>(child.get());
        // The structure spans the groups, so a container that an earlier group described is not
        // described again.
        if (as<AssetTemplate>(sprite) && !containers.childWith("asset", "id", shortClassName(*sprite))) {
            browse(*sprite, group);
        } else if (sprite) {
            searchTextFieldInSprite(*sprite);
        }
    }
}

void GUIDescriptionWriter::addToCatalogue(const native::Node& symbol, const Xml& group) {
    const std::string id = shortClassName(symbol);
    // The id is noted before the catalogue is looked at, so that reconcile can tell that entries
    // were needed even where the `assets` element is absent.
    if (!_tmpAssets.insert(id).second) return;
    Xml catalogue = group.child("assets");
    const auto hasThatId = [&](const Xml& entry) { return idOf(entry) == id; };
    // An entry that is already there is left untouched, with whatever was added to it by hand.
    if (catalogue && std::ranges::none_of(catalogue.children("asset"), hasThatId)) {
        catalogue.appendCopy(getXMLAssets(symbol));
    }
}

void GUIDescriptionWriter::searchTextFieldInSprite(const native::Sprite& sprite) {
    const std::string id = shortClassName(sprite);
    // Goes by class name, so further instances of a symbol add no texts.
    if (!_browsedTextFields.insert(id).second) return;
    if (as<VlemTextField>(&sprite)) {
        // A text placed directly in a container belongs to that container. Texts deeper inside a
        // plain sprite belong to the sprite, whatever lies between.
        parseVlemTextField(sprite, shortClassName(*sprite.parent()));
    } else {
        recSearchTextFieldInSprite(sprite, id);
    }
}

void GUIDescriptionWriter::recSearchTextFieldInSprite(const native::Sprite& sprite, const std::string& parentId,
                                                      const Matrix& matrix) {
    for (const auto& child : sprite.children()) {
        // Tested before Sprite, because a VlemTextField is a Sprite too and would otherwise be
        // searched like any other.
        if (const auto* text = as<VlemTextField>(child.get())) {
            parseVlemTextField(*text, parentId, matrix);
        } else if (const auto* inner = as<native::Sprite>(child.get())) {
            // The inner matrix comes first, then those around it. The matrix of the sprite where
            // the search began is left out, so places are relative to that sprite.
            recSearchTextFieldInSprite(*inner, parentId, inner->matrix().then(matrix));
        }
    }
}

void GUIDescriptionWriter::parseVlemTextField(const native::Sprite& symbol, const std::string& parentId,
                                              const Matrix& matrix) {
    const auto* field = symbol.children().empty() ? nullptr : as<native::TextField>(symbol.children().front().get());
    if (!field) throw Error("{} the text symbol {} must begin with a text", ERROR_PREFIX, symbol.definitionName());
    const TextFormat& format = field->format();
    // With a ratio of 1.5, a size of 15 gives 22.5 and is written as 23.
    const auto scaled = [this](double length) { return toInt32(roundHalfUp(length * _ratio)); };

    Xml description = Xml::create("txtfield");
    description.setAttribute("parent", parentId);
    Xml datas = description.append("datas");
    const auto write = [&](std::string_view key, const auto& value) {
        appendText(datas, key, fmt::format("{}", value));
    };
    write("class", shortClassName(symbol));
    write("name", symbol.name());
    // The scaling comes last, so it also takes in the offsets: without other scales, a text at 5
    // in a sprite at 10 stands at 15, and at 30 with a ratio of 2.
    setMatrix(datas, symbol.matrix().then(matrix).then(Matrix::scaling(_ratio, _ratio)));
    write("font", UtilsString::deleteSpaces(format.font));
    write("size", scaled(format.size));
    write("width", scaled(field->width()));
    write("height", scaled(field->height()));
    write("maxLines", field->multiline() ? field->lastVisibleLine() : 1);
    write("bold", format.bold);
    write("italic", format.italic);
    write("underline", format.underline);
    write("align", textAlignName(format.align));
    write("margin", toText((field->height() - field->textHeight()) / 2));
    write("lmheight", toText(field->layout().lineHeight()));
    // Padded to six digits, so pure green reads "00ff00".
    write("color", fmt::format("{:06x}", shownColor(format.color, symbol)));
    write("defText", field->text());

    // The font is counted even when the description is not written, and with the scaled size,
    // which is the one the description gives.
    _fonts.registerFont(format, symbol.filters(), scaled(format.size));
    if (exportsAssets()) _structure.child("txtfields").appendCopy(description);
}

Xml GUIDescriptionWriter::getXMLStructure(const native::Node& symbol, bool withName, bool withMatrix) const {
    Xml entry = Xml::create("asset");
    entry.setAttribute("id", shortClassName(symbol));
    // An automatic name says nothing about the symbol, so it is left out.
    if (withName && !symbol.name().starts_with(AUTOMATIC_NAME)) {
        appendText(entry, "name", symbol.name());
        if (exportsAssets() && symbol.name() == "hit" && as<VlemButtonTemplate>(symbol.parent())) {
            // Measured in the button's own coordinates, which is why the parent is passed.
            setRectangle(entry, symbol.bounds(*symbol.parent()));
        }
    }
    if (withMatrix) {
        const double scale = exportsAssets() && Config::flag("export") ? _ratio : 1;
        setMatrix(entry, symbol.matrix().then(Matrix::scaling(scale, scale)));
    }
    return entry;
}

Xml GUIDescriptionWriter::getXMLAssets(const native::Node& symbol) {
    Xml entry = Xml::create("asset");
    appendText(entry, "id", shortClassName(symbol));
    // A container is rebuilt from its described children and so names a class; anything else names
    // the library symbol to export, by its full name.
    if (as<AssetTemplate>(&symbol)) {
        appendData(entry, "class", nodeClassOf(symbol));
    } else {
        appendText(entry, "export", native::dottedName(symbol.definitionName()));
        if (as<HitZone>(&symbol)) appendData(entry, "type", "hitZone");
    }
    return entry;
}

void GUIDescriptionWriter::setMatrix(Xml& element, const Matrix& matrix) {
    const auto& [a, b, c, d, tx, ty] = matrix;
    appendHundredths(element.append("matrix"), {{"a", a}, {"b", b}, {"c", c}, {"d", d}, {"tx", tx}, {"ty", ty}});
}

void GUIDescriptionWriter::setRectangle(Xml& element, const Rect& rectangle) const {
    appendHundredths(element.append("rectangle"), {{"x", rectangle.x * _ratio},
                                                   {"y", rectangle.y * _ratio},
                                                   {"width", rectangle.width * _ratio},
                                                   {"height", rectangle.height * _ratio}});
}

}  // namespace ostrel
