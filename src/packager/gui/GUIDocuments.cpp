/*
 * Builds the asset catalogue and the structure document side by side. declare() is the one way
 * into the catalogue: it claims the id and adds the entry to its group, after which containers and
 * text fields also get an element in the structure. An Xml value acts as a handle to an element in
 * its document, so callers fill in what these methods return. The constructor must lay down the
 * groups first, because declare() looks them up.
 */
#include "packager/gui/GUIDocuments.h"

#include "platform/core/Convert.h"

namespace packager {
namespace {

using platform::Xml;

constexpr std::string_view FIRST_GROUP = "PRELOAD";
constexpr double DESIGN_WIDTH = 2048;

// Each call adds a `datas` element of its own.
void setData(Xml asset, std::string_view key, std::string_view value) {
    const Xml data = asset.append("datas").append("data");
    appendValue(data, "id", key);
    appendValue(data, "value", value);
}

/// Only what has a picture needs a pool.
void setExport(const Xml& asset, std::string_view label) {
    appendValue(asset, "export", label);
    appendValue(asset, "instance", 1);
}

void appendMatrix(Xml entry, const platform::Matrix& matrix) {
    const Xml element = entry.append("matrix");
    appendValue(element, "a", matrix.a);
    appendValue(element, "b", matrix.b);
    appendValue(element, "c", matrix.c);
    appendValue(element, "d", matrix.d);
    appendValue(element, "tx", matrix.tx);
    appendValue(element, "ty", matrix.ty);
}

}  // namespace

void appendValue(Xml parent, std::string_view name, std::string_view value) {
    parent.append(name).setText(value);
}

void appendValue(Xml parent, std::string_view name, double value) {
    // Numbers are kept to four decimals: 0.123456 becomes 1234.56 steps, rounds to 1235 and is
    // written as 0.1235.
    constexpr double STEPS_PER_UNIT = 10'000;
    appendValue(std::move(parent), name,
                platform::toText(platform::roundHalfUp(value * STEPS_PER_UNIT) / STEPS_PER_UNIT));
}

GUIDocuments::GUIDocuments() {
    _structure.setAttribute("size", DESIGN_WIDTH).append("assets");
    _structure.append("txtfields");
    appendValue(_assets, "instance", 0);
    _assets.append("groups");
    addGroup(FIRST_GROUP);
    for (const std::string_view sheet : GUI_SHEETS) addGroup(sheet);

    // There is no source line for this asset, so a made-up one supplies the place that is reported
    // if a layout takes the same id. Its picture is added by Gallery::write().
    const Xml hitZone = declare(std::string(HIT_ZONE_ID), std::string(FIRST_GROUP), {.where = "the packager"});
    setExport(hitZone, HIT_ZONE_ID);
    setData(hitZone, "type", "hitZone");
}

Xml GUIDocuments::addGroup(std::string_view id) {
    Xml group = _assets.child("groups").append("group");
    appendValue(group, "id", id);
    // Keeps the group's inner list, not the group itself, since that is where declare() appends.
    return _groupLists[std::string(id)] = group.append("assets");
}

// Ids are unique across all groups, not just within one. The first place is kept, so the error for
// a second use can point to it. The group must be one that addGroup() made, as at() throws for any
// other.
Xml GUIDocuments::declare(const std::string& id, const std::string& group, const SourceLine& line) {
    const auto [origin, isNew] = _origins.try_emplace(id, line.where);
    if (!isNew) throw line.error("the asset \"{}\" is already made at {}", id, origin->second);
    Xml asset = _groupLists.at(group).append("asset");
    appendValue(asset, "id", id);
    return asset;
}

Xml GUIDocuments::addContainer(const std::string& id, const std::string& className, const std::string& sheet,
                               const SourceLine& line) {
    const Xml asset = declare(id, sheet, line);
    // A container of the plain class has no `class` entry in the catalogue at all.
    if (!className.empty()) setData(asset, "class", className);
    // The answer is the child list in the structure, not the catalogue entry declared above.
    return _structure.child("assets").append("asset").setAttribute("id", id).append("assets");
}

void GUIDocuments::addPicture(const std::string& label, const std::string& sheet, const SourceLine& line) {
    setExport(declare(label, sheet, line), label);
}

Xml GUIDocuments::addTextField(const std::string& textClass, const std::string& name, const std::string& parentId,
                               const std::string& sheet, const SourceLine& line) {
    // The text class doubles as the asset id, so two fields cannot share one.
    declare(textClass, sheet, line);
    Xml datas = _structure.child("txtfields").append("txtfield").setAttribute("parent", parentId).append("datas");
    appendValue(datas, "class", textClass);
    appendValue(datas, "name", name);
    return datas;
}

// Unnamed children may repeat, for only names are compared. The error names the container by the
// id of the list's parent element.
Xml GUIDocuments::addChild(Xml list, const ChildEntry& child, const SourceLine& line) {
    for (const Xml& sibling : list.children()) {
        if (!child.name.empty() && sibling.child("name").text() == child.name) {
            throw line.error("\"{}\" already has a child named \"{}\"", list.parent().attribute("id"), child.name);
        }
    }
    Xml entry = list.append("asset").setAttribute("id", child.id);
    if (!child.name.empty()) appendValue(entry, "name", child.name);
    // An identity matrix is left out, so an entry without `matrix` is one that is neither moved
    // nor scaled.
    if (child.matrix != platform::Matrix{}) appendMatrix(entry, child.matrix);
    if (!child.anchors.empty()) {
        const Xml anchors = entry.append("CSS");
        for (const auto& [side, distance] : child.anchors) appendValue(anchors, side, distance);
    }
    return entry;
}

}  // namespace packager
