/// The statements of a layout that make something: containers, states, pictures, texts and hit zones.
#pragma once

#include <map>
#include <string>

#include "packager/gui/GUIDocuments.h"
#include "packager/gui/Gallery.h"
#include "packager/gui/Language.h"
#include "packager/gui/SvgTemplate.h"
#include "packager/gui/TextStyle.h"
#include "packager/world/Studio.h"

namespace packager {

/// The container that statements are filling.
struct LayoutPlace {
    std::string containerId;
    /// The null element outside any asset.
    platform::Xml children;
    platform::Point offset;
    std::string sheet{GUI_SHEETS.front()};
};

class LayoutElements {
public:
    /// Reads every drawing below `content`/gui. The other arguments must outlive this.
    LayoutElements(const Path& content, const Variables& globals, const Language& language);

    void declareStyle(const Arguments& arguments);
    void declareClass(const Arguments& arguments);

    /// These answer the place of the new container's children.
    LayoutPlace asset(const Arguments& arguments, const LayoutPlace& place);
    LayoutPlace node(const Arguments& arguments, const LayoutPlace& place);
    LayoutPlace state(const Arguments& arguments, const LayoutPlace& place);

    void use(const Arguments& arguments, const LayoutPlace& place);
    void picture(const Arguments& arguments, const LayoutPlace& place);
    void model(const Arguments& arguments, const LayoutPlace& place);
    void text(const Arguments& arguments, const LayoutPlace& place);
    void hit(const Arguments& arguments, const LayoutPlace& place);

    /// Throws when a `use` names an asset that no layout has made.
    void checkUses() const;

    const GUIDocuments& documents() const { return _documents; }
    const Gallery& gallery() const { return _gallery; }

private:
    LayoutPlace addContainer(const std::string& id, const Arguments& arguments, const LayoutPlace& place);
    std::string freshId(const LayoutPlace& place, const std::string& name);
    TextStyle styleOf(const Arguments& arguments, const std::string& fallback) const;
    const SvgTemplate& drawingOf(const Arguments& arguments) const;
    std::string addFrames(const Arguments& arguments, const LayoutPlace& place);
    std::string addSlices(const Arguments& arguments, const LayoutPlace& place, double corner);

    const Variables& _globals;
    const Language& _language;
    Studio _studio;
    GUIDocuments _documents;
    Gallery _gallery{_documents};
    std::map<std::string, SvgTemplate> _drawings;
    std::map<std::string, TextStyle> _styles;
    /// From the short name to the dotted one, for classes outside the game's package.
    std::map<std::string, std::string> _classes;
    /// From the asset id to the first line that uses it.
    std::map<std::string, std::string> _uses;
};

}  // namespace packager
