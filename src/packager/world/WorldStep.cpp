/*
 * Runs the world step from reading the content to writing its output: the catalogue is read first,
 * the town is checked against it, and the drawings made from it then feed the writers.
 */
#include "packager/world/WorldStep.h"

#include "packager/base/SpriteSheets.h"
#include "packager/world/MapAssets.h"
#include "packager/world/Studio.h"
#include "packager/world/VehicleSkeleton.h"

namespace packager {

void packageWorld(const Path& content, Output& output) {
    const Catalogue catalogue(readOutline(content / "world" / "catalogue.txt"));
    const Town town(content / "world" / "town.txt", catalogue);
    // A town with an unknown id has thrown by now, before anything is drawn or written. The studio
    // is a temporary that ends with this statement, so no drawing may refer to its library.
    const std::vector<Drawing> drawings = drawAll(catalogue, Studio(content).library());

    SpriteSheets decor("Decor");
    for (const Drawing& drawing : drawings) {
        // These tests are independent, so one drawing can go to several places.
        if (drawing.isForServer()) output.writeServerData(drawing.id() + ".png", drawing.frames.front().toPng());
        if (drawing.kind == Drawing::Kind::Poster)
            output.writePackage(drawing.id() + ".png", drawing.frames.front().toPng());
        if (!drawing.isMapAsset()) continue;
        for (const Picture& frame : drawing.frames) decor.add(drawing.id(), frame);
    }
    decor.write(output);
    writeVehicleSkeleton(drawings, output);
    output.writePackage("globalFiles/assets.xml", describeAssets(catalogue, drawings, town));
    output.writePackage("globalFiles/export_templates.plist", describeTemplates(drawings));
    output.writePackage("globalFiles/lvlD.xml", town.toXml());
}

}  // namespace packager
