/*
 * Packs the frames of vehicles and tools into one atlas and describes, once for each texture tier,
 * how they move. A vehicle gets an armature of its own that loops its frames, and an animation in
 * its family's armature that drives this body across and fades it at the ends. A vehicle with a
 * hitch also holds the shared tools armature, in which each tool is one animation. Skeleton and
 * atlas are linked by picture names alone, and both take these from `pictureName`.
 */
#include "packager/world/VehicleSkeleton.h"

#include "packager/base/SpriteSheets.h"
#include "packager/render/View.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

using platform::Xml;

const std::string SKELETON = "vehicle_db";
const std::string HITCH = "mcPosTools";
const std::string TOOLS = "tools";

constexpr int FRAME_RATE = 25;
constexpr int FRAMES_PER_PICTURE = 3;

/// One pass over a sub-field, in frames. Menus freeze it at 1.28 s, which is when the vehicle is in the middle.
constexpr int PASS = 160;
// At 25 frames a second, 1.28 s is frame 32. The pass then ends 80 frames later, at frame 112, and
// the remaining 48 frames already belong to the next approach.
constexpr int IN_THE_MIDDLE = 32;
constexpr int PASS_END = IN_THE_MIDDLE + PASS / 2;
constexpr int FADE = 8;
/// How far a vehicle drives either side of the middle, in model units.
constexpr float PASS_REACH = 15;

std::string pictureName(const Drawing& drawing, std::size_t frame) {
    return fmt::format("{}_{}", drawing.id(), frame);
}

// The pointer leads into the vehicle's own markers, so it is good only while the drawing lives and
// its markers stay unchanged. Null means that the vehicle tows nothing.
const Marker* hitchOf(const Drawing& vehicle) {
    const auto found = std::ranges::find(vehicle.markers, HITCH, &Marker::name);
    return found == vehicle.markers.end() ? nullptr : &*found;
}

Xml appendNamed(Xml parent, const char* element, const std::string& name) {
    return parent.append(element).setAttribute("name", name);
}

Xml appendKey(Xml track, double frame) {
    return track.append("key").setAttribute("frame", frame);
}

class SkeletonWriter {
public:
    // The tools armature gets its "body" slot here, before any `addTool`, because `addLoop` looks
    // that slot up to add images to it.
    explicit SkeletonWriter(double pixelsPerUnit) : _pixelsPerUnit(pixelsPerUnit) {
        _root.setAttribute("frameRate", FRAME_RATE);
        addPictureSlot(_tools);
    }

    void addTool(const Drawing& tool) { addLoop(_tools, tool); }

    void addVehicle(const Drawing& vehicle) {
        const Marker* hitch = hitchOf(vehicle);
        addBody(vehicle, hitch);

        const std::string name = armatureOf(vehicle);
        // The game hides the bone "tractor" of a vehicle that it shows without a tool.
        const std::string bone = hitch ? "tractor" : "vehicle";
        Xml& armature = _families[name];
        // Bone and slot are made once, from the first vehicle of the family. Vehicles that share a
        // family name must therefore all have a hitch or all lack one, or their animations would
        // name a bone that the armature does not have.
        if (!armature) {
            armature = appendNamed(_root, "armature", name);
            appendNamed(armature, "bone", bone);
            appendNamed(armature, "slot", bone);
        }
        appendNamed(armature.child("slot"), "armature", vehicle.id());
        Xml animation = appendNamed(armature, "animation", vehicle.id().substr(name.size()));
        animation.setAttribute("frames", PASS);
        addDrive(appendNamed(animation, "bone", bone));
        addFades(appendNamed(animation, "slot", bone), vehicle.id());
    }

    std::string toString() const { return _root.toString(); }

private:
    static void addPictureSlot(const Xml& armature) {
        // Only this bone undoes the zoom. The hitch bone stands beside it and not under it, so its
        // position is in plain tier pixels.
        appendNamed(armature, "bone", "body")
            .setAttribute("scaleX", 1 / VEHICLE_ZOOM)
            .setAttribute("scaleY", 1 / VEHICLE_ZOOM);
        appendNamed(armature, "slot", "body");
    }

    /// An animation, named after the drawing, that shows its frames for ever.
    static void addLoop(const Xml& armature, const Drawing& drawing) {
        Xml animation = appendNamed(armature, "animation", drawing.id());
        // Four pictures make 12 frames, with keys at 0, 3, 6 and 9.
        animation.setAttribute("frames", drawing.frames.size() * FRAMES_PER_PICTURE).setAttribute("playCount", 0);
        const Xml track = appendNamed(animation, "slot", "body");
        for (std::size_t frame = 0; frame < drawing.frames.size(); ++frame) {
            appendNamed(armature.childWith("slot", "name", "body"), "image", pictureName(drawing, frame));
            appendKey(track, frame * FRAMES_PER_PICTURE).setAttribute("display", pictureName(drawing, frame));
        }
    }

    void addBody(const Drawing& vehicle, const Marker* hitch) {
        const Xml armature = appendNamed(_root, "armature", vehicle.id());
        if (hitch) {
            setPosition(appendNamed(armature, "bone", HITCH), hitch->position);
            appendNamed(appendNamed(armature, "slot", HITCH), "armature", TOOLS);
        }
        addPictureSlot(armature);
        addLoop(armature, vehicle);
    }

    void addDrive(const Xml& track) const {
        const auto addStop = [&](int frame, int framesPastTheMiddle) {
            // 80 frames cover the reach of 15 units, so a stop 32 frames before the middle lies at
            // -6 units.
            const Vector place = View::isometric().project({PASS_REACH * framesPastTheMiddle / (PASS / 2.F), 0, 0});
            return setPosition(appendKey(track, frame), {place.x, place.y});
        };
        // The four stops run at one speed: -6 units at frame 0, about 14.8 at 111, -15 at 112 and
        // -6 again at 160, so the loop closes without a jump. Frame 32 falls on the middle.
        addStop(0, -IN_THE_MIDDLE);
        // Without a tween the vehicle stays put until the next key, then jumps back to the start
        // instead of sliding there.
        addStop(PASS_END - 1, PASS / 2 - 1).setAttribute("tween", "false");
        addStop(PASS_END, -PASS / 2);
        addStop(PASS, -IN_THE_MIDDLE);
    }

    // The fade-out runs from frame 103 to 111 and the fade-in from 112 to 120, which hides the
    // jump that `addDrive` makes between 111 and 112. The two have to change together.
    static void addFades(const Xml& track, const std::string& body) {
        appendKey(track, 0).setAttribute("display", body);
        appendKey(track, PASS_END - 1 - FADE);
        appendKey(track, PASS_END - 1).setAttribute("alpha", 0);
        appendKey(track, PASS_END).setAttribute("alpha", 0);
        appendKey(track, PASS_END + FADE);
    }

    Xml setPosition(Xml element, platform::Point units) const {
        // Rounded to hundredths of a pixel: 1.2345 units at 2 pixels each give 2.47.
        const auto pixels = [&](double length) { return std::round(length * _pixelsPerUnit * 100) / 100; };
        return element.setAttribute("x", pixels(units.x)).setAttribute("y", pixels(units.y));
    }

    double _pixelsPerUnit;
    Xml _root = Xml::create("skeleton");
    // Must be declared after `_root`, since members are initialised in that order and this one is
    // appended to the root.
    Xml _tools = appendNamed(_root, "armature", TOOLS);
    std::map<std::string, Xml> _families;
};

}  // namespace

std::string armatureOf(const Drawing& vehicle) {
    // The last underscore counts, so "big_tractor_2" belongs to "big_tractor".
    const std::size_t split = vehicle.id().rfind('_');
    if (split == std::string::npos) throw vehicle.entry->error("a vehicle's id ends with \"_\" and its model");
    return vehicle.id().substr(0, split);
}

void writeVehicleSkeleton(const std::vector<Drawing>& drawings, Output& output) {
    SpriteSheets sheets(SKELETON, SpriteSheets::Naming::Plain);
    for (const Drawing& drawing : drawings) {
        if (!drawing.isSkeletal()) continue;
        for (std::size_t frame = 0; frame < drawing.frames.size(); ++frame) {
            sheets.add(pictureName(drawing, frame), drawing.frames[frame]);
        }
    }
    sheets.write(output);

    for (const TextureTier& tier : TEXTURE_TIERS) {
        SkeletonWriter skeleton(tier.pixelsPerUnit);
        for (const Drawing& drawing : drawings) {
            if (drawing.kind == Drawing::Kind::Tool) skeleton.addTool(drawing);
            if (drawing.kind == Drawing::Kind::Vehicle) skeleton.addVehicle(drawing);
        }
        output.writePackage(fmt::format("textures/{0}/{1}/{1}_skeleton.xml", tier.name, SKELETON), skeleton.toString());
    }
}

}  // namespace packager
