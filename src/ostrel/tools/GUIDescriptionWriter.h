/// Walks the symbols of a catalogue's groups: writes the GUI structure, and completes and prunes the catalogue.
#pragma once

#include <set>
#include <string>

#include "ostrel/tools/FontReport.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Xml.h"

namespace ostrel {

/// Texts and hit rectangles are written under the setting "exportAssets" only, and the children's matrices are scaled
/// only when "export" is on as well.
class GUIDescriptionWriter {
public:
    explicit GUIDescriptionWriter(double ratio);

    const Xml& structure() const { return _structure; }

    /// The group's library must be loaded. A group that names no container symbol is left as it is. Throws when that
    /// symbol is unknown or empty, and when the group has no `assets` element for the entries that it needs.
    void describeGroup(const Xml& group);

    /// Ends the structure with the font report.
    void finish() { _fonts.generateReportFonts(_structure.child("fonts")); }

private:
    using Names = std::set<std::string, std::less<>>;

    void browse(const native::Sprite& symbol, const Xml& group);
    void addToCatalogue(const native::Node& symbol, const Xml& group);
    void reconcile(const Xml& group, const native::Sprite& container) const;

    void searchTextFieldInSprite(const native::Sprite& sprite);
    void recSearchTextFieldInSprite(const native::Sprite& sprite, const std::string& parentId,
                                    const Matrix& matrix = {});
    void parseVlemTextField(const native::Sprite& symbol, const std::string& parentId, const Matrix& matrix = {});

    Xml getXMLStructure(const native::Node& symbol, bool withName = true, bool withMatrix = true) const;
    static Xml getXMLAssets(const native::Node& symbol);
    static void setMatrix(Xml& element, const Matrix& matrix);
    void setRectangle(Xml& element, const Rect& rectangle) const;

    double _ratio;
    Xml _structure = Xml::create("gui");
    /// The ids of the catalogue entries that the present group's symbols need.
    Names _tmpAssets;
    /// The symbols that have been searched for texts.
    Names _browsedTextFields;
    FontReport _fonts;
};

}  // namespace ostrel
