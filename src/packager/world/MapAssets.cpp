/*
 * Writes two XML texts from the finished drawings: the asset list with its pool sizes, and the
 * markers. Map assets are listed one by one, vehicles once per armature, and the other kinds not
 * at all. The texts must agree: a map asset gets an export_template exactly when describeTemplates
 * writes markers for it.
 */
#include "packager/world/MapAssets.h"

#include <set>

#include "packager/render/View.h"
#include "packager/world/VehicleSkeleton.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

using platform::Xml;

const std::string EXPORT_RADIX = "net.korvel.vostrane.";
const std::string TILE_CLASS_RADIX = EXPORT_RADIX + "game.sprite.";

/// The game enlarges every template by this much.
constexpr double TEMPLATE_SCALE = 2.6;

Xml appendAsset(Xml assets, const std::string& id, double pool) {
    Xml asset = assets.append("asset");
    asset.append("id").setText(id);
    asset.append("instance").setText(fmt::format("{:.0f}", pool));
    return asset;
}

void describePicture(Xml asset, const Drawing& drawing) {
    asset.append("export").setText(EXPORT_RADIX + drawing.id());
    if (!drawing.markers.empty()) asset.append("export_template").setText(EXPORT_RADIX + drawing.id());
    if (const auto tileClass = drawing.entry->option("class")) {
        Xml data = asset.append("datas").append("data");
        data.append("id").setText("class");
        data.append("value").setText(TILE_CLASS_RADIX + *tileClass);
    }
}

std::string lengths(std::initializer_list<double> units) {
    std::vector<std::string> texts;
    // Undoes the game's enlargement: 260 and 135 become "100.00_51.92".
    for (const double length : units) texts.push_back(fmt::format("{:.2f}", length / TEMPLATE_SCALE));
    return platform::join(texts, "_");
}

void describeMarker(Xml dict, const Marker& marker) {
    const auto add = [&](const char* key, const std::string& text) {
        // In a plist the key and its value are siblings, so the value must follow its key
        // directly.
        dict.append("key").setText(key);
        dict.append("string").setText(text);
    };
    // A tile's edge falls 135 for every 280 across, about 25.7 degrees. The matrix is made of unit
    // steps along the two edges, (0.90, 0.43) and (-0.90, 0.43).
    const double slope = std::atan2(TILE_HEIGHT, TILE_WIDTH);
    const platform::Matrix flat{std::cos(slope), std::sin(slope), -std::cos(slope), std::sin(slope)};
    const platform::Matrix axes = marker.onGround ? flat : platform::Matrix{};
    // The position is the middle of the marker; the box starts half its size back along the
    // marker's own axes.
    const platform::Point corner = marker.position - axes.transform({marker.width / 2, marker.height / 2});
    add("name", marker.name);
    add("position", lengths({marker.position.x, marker.position.y}));
    add("box", lengths({corner.x, corner.y, marker.width, marker.height}));
    if (marker.onGround) add("matrix", fmt::format("{:.5f}_{:.5f}_{:.5f}_{:.5f}", flat.a, flat.b, flat.c, flat.d));
}

}  // namespace

std::string describeAssets(const Catalogue& catalogue, const std::vector<Drawing>& drawings, const Town& town) {
    Xml root = Xml::create("xml");
    Xml variables = root.append("vars");
    for (const Catalogue::List& list : catalogue.lists()) {
        Xml variable = variables.append("var");
        variable.append("id").setText("#" + list.name + "#");
        variable.append("value").setText(platform::join(list.values, ","));
    }

    std::map<std::string, double> uses;
    for (const Town::Cell& cell : town.cells()) {
        // Base and decor go into one count, which is looked up by drawing id below.
        ++uses[cell.base];
        ++uses[cell.decor];
    }
    const Xml assets = root.append("assets");
    std::set<std::string> armatures;
    for (const Drawing& drawing : drawings) {
        // An id that no cell uses counts as 0. With 12 cells, a pool option of 20 gives 20 and one
        // of 5 gives 12; with neither cells nor option the pool is 1.
        const double pool = std::max(uses[drawing.id()], drawing.entry->number("pool", 1));
        if (drawing.isMapAsset()) {
            describePicture(appendAsset(assets, drawing.id(), pool), drawing);
        } else if (drawing.kind == Drawing::Kind::Vehicle && armatures.insert(armatureOf(drawing)).second) {
            // Reached only by the first vehicle of an armature, which lends the asset its id for
            // the export and its pool; later ones add nothing.
            appendAsset(assets, armatureOf(drawing), pool).append("exportSkeletal").setText(drawing.id());
        }
    }
    return root.toString();
}

std::string describeTemplates(const std::vector<Drawing>& drawings) {
    Xml root = Xml::create("plist");
    Xml templates = root.setAttribute("version", "1.0").append("dict");
    for (const Drawing& drawing : drawings) {
        if (!drawing.isMapAsset() || drawing.markers.empty()) continue;
        templates.append("key").setText(drawing.id());
        Xml markers = templates.append("array");
        for (const Marker& marker : drawing.markers) describeMarker(markers.append("dict"), marker);
    }
    return root.toString();
}

}  // namespace packager
