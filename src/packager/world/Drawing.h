/// A catalogue entry, drawn.
#pragma once

#include "packager/base/Picture.h"
#include "packager/render/Scene.h"
#include "packager/world/Catalogue.h"

namespace packager {

class ModelLibrary;

/// Vehicles and tools are drawn this many times larger than the map shows them, because the shop enlarges them.
inline constexpr float VEHICLE_ZOOM = 2;

struct Drawing {
    enum class Kind { Tile, Sprite, Item, Vehicle, Tool, Thumbnail, Photo, Poster };

    const SourceLine* entry = nullptr;
    Kind kind = Kind::Sprite;
    std::vector<Picture> frames;
    std::vector<Marker> markers;

    const std::string& id() const { return entry->word(0); }
    bool isSkeletal() const { return kind == Kind::Vehicle || kind == Kind::Tool; }
    bool isForServer() const { return kind == Kind::Thumbnail || kind == Kind::Photo; }
    bool isMapAsset() const { return !isSkeletal() && !isForServer() && kind != Kind::Poster; }
};

/// In the catalogue's order.
std::vector<Drawing> drawAll(const Catalogue& catalogue, const ModelLibrary& library);

}  // namespace packager
