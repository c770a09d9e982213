/*
 * Draws each catalogue entry: the keyword picks a kind, the children are built into one scene per
 * frame, and the kind decides the renderer and the size. Entries are drawn in parallel, so draw
 * must only read the catalogue and library that its tasks share.
 */
#include "packager/world/Drawing.h"

#include "packager/base/Parallel.h"
#include "packager/render/Renderer.h"
#include "packager/render/SceneBuilder.h"

namespace packager {
namespace {

using Kind = Drawing::Kind;

const std::map<std::string, Kind> KINDS{
    {"tile", Kind::Tile}, {"sprite", Kind::Sprite},       {"item", Kind::Item},   {"vehicle", Kind::Vehicle},
    {"tool", Kind::Tool}, {"thumbnail", Kind::Thumbnail}, {"photo", Kind::Photo}, {"poster", Kind::Poster}};

/// In pixels.
constexpr int ITEM_SIDE = static_cast<int>(240 * PIXELS_PER_UNIT);
constexpr int THUMBNAIL_SIDE = 128;
constexpr int PHOTO_SIDE = 100;
constexpr int POSTER_WIDTH = 800;
constexpr int POSTER_HEIGHT = 450;
constexpr double MAX_FRAMES = 16;

Picture render(Kind kind, const Scene& scene) {
    switch (kind) {
        case Kind::Tile: return renderTile(scene);
        case Kind::Sprite: return renderSprite(scene);
        case Kind::Item: return renderPortrait(scene, ITEM_SIDE, ITEM_SIDE);
        case Kind::Thumbnail: return renderPortrait(scene, THUMBNAIL_SIDE, THUMBNAIL_SIDE);
        case Kind::Photo: return renderPhoto(scene, PHOTO_SIDE, PHOTO_SIDE);
        case Kind::Poster: return renderPortrait(scene, POSTER_WIDTH, POSTER_HEIGHT);
        case Kind::Vehicle:
        // Both leave the switch for the enlarged sprite below.
        case Kind::Tool: break;
    }
    return renderSprite(scene, VEHICLE_ZOOM);
}

Drawing draw(const SourceLine& entry, const ModelLibrary& library) {
    const auto kind = KINDS.find(entry.keyword);
    if (kind == KINDS.end()) throw entry.error("unknown kind of entry \"{}\"", entry.keyword);
    entry.allowOptions({"class", "pool", "frames"});
    const double frames = entry.number("frames", 1);
    if (frames < 1 || frames > MAX_FRAMES) throw entry.error("frames must be from 1 to {}", MAX_FRAMES);

    // Keeps the address of the entry, so the catalogue must outlive its drawings.
    Drawing drawing{&entry, kind->second};
    for (int frame = 0; frame < frames; ++frame) {
        // The division is in doubles and gives the moment within the cycle: 4 frames are built at
        // 0, 0.25, 0.5 and 0.75, never at 1.
        const Scene scene = buildScene(entry.children, library, frame / frames);
        // Markers are taken from the first frame alone, even if later frames move.
        if (frame == 0) drawing.markers = scene.markers;
        drawing.frames.push_back(render(drawing.kind, scene));
    }
    return drawing;
}

}  // namespace

std::vector<Drawing> drawAll(const Catalogue& catalogue, const ModelLibrary& library) {
    // Sized in advance, so that each task fills its own slot without a lock and the order is kept.
    std::vector<Drawing> drawings(catalogue.entries().size());
    forEachInParallel(drawings.size(),
                      [&](std::size_t index) { drawings[index] = draw(catalogue.entries()[index], library); });
    return drawings;
}

}  // namespace packager
