/// Writes the two documents that describe the GUI: its asset catalogue and its structure.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "packager/base/Source.h"
#include "platform/core/Shapes.h"
#include "platform/core/Xml.h"

namespace packager {

/// The sprite-sheet groups of the interface, each of which is also a group of the catalogue.
inline constexpr std::array<std::string_view, 3> GUI_SHEETS{"main", "loading", "Tutorial"};

inline constexpr std::string_view HIT_ZONE_ID = "HitZone";

/// Where a child lies in its container.
struct ChildEntry {
    std::string id;
    std::string name;
    platform::Matrix matrix;
    /// Distances from the screen's sides, by "top", "bottom", "left" and "right".
    std::map<std::string, double> anchors;
};

class GUIDocuments {
public:
    GUIDocuments();

    /// Each of these declares an asset; an id that is taken is a mistake of `line`.
    /// A container answers the list that `addChild` fills; the empty class is the plain container.
    platform::Xml addContainer(const std::string& id, const std::string& className, const std::string& sheet,
                               const SourceLine& line);
    void addPicture(const std::string& label, const std::string& sheet, const SourceLine& line);
    /// Answers the `datas` element, which already holds the class and the name.
    platform::Xml addTextField(const std::string& textClass, const std::string& name, const std::string& parentId,
                               const std::string& sheet, const SourceLine& line);

    bool has(const std::string& id) const { return _origins.contains(id); }

    /// Answers the new entry. Two children of one name are a mistake.
    static platform::Xml addChild(platform::Xml list, const ChildEntry& child, const SourceLine& line);

    const platform::Xml& assets() const { return _assets; }
    const platform::Xml& structure() const { return _structure; }

private:
    platform::Xml addGroup(std::string_view id);
    platform::Xml declare(const std::string& id, const std::string& group, const SourceLine& line);

    platform::Xml _assets = platform::Xml::create("xml");
    platform::Xml _structure = platform::Xml::create("gui");
    std::map<std::string, platform::Xml, std::less<>> _groupLists;
    std::map<std::string, std::string> _origins;
};

/// Appends `<name>value</name>`.
void appendValue(platform::Xml parent, std::string_view name, std::string_view value);
void appendValue(platform::Xml parent, std::string_view name, double value);

}  // namespace packager
