/*
 * Turns single layout statements into entries of the GUI documents and drawing requests to the
 * gallery. A container statement returns a new LayoutPlace, and the statements inside it receive
 * that place and add their children to its element. Pictures and models first get an id from the
 * gallery, or from a container of slices, and then place a child with that id. Rasterising is left
 * to callbacks handed over with the request. Styles and classes have to be declared before a
 * statement looks them up, and checkUses belongs after the last layout.
 */
#include "packager/gui/LayoutElements.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Text.h"

namespace packager {
namespace {

using platform::Matrix;
using platform::Xml;

// Ends with a dot because addContainer puts it straight in front of the short name.
constexpr std::string_view GAME_PACKAGE = "net.korvel.vostrane.gui.";
// A text without a `style` option fails unless a style of this name has been declared.
constexpr std::string_view DEFAULT_STYLE = "body";
// What placeChild reads. An option added here needs its handling there, or it is accepted without
// effect.
constexpr std::string_view PLACEMENT_OPTIONS[]{"scale", "scaleX", "scaleY", "turn", "top", "bottom", "left", "right"};
constexpr double LARGEST_SIDE = 3900;
constexpr int MOST_FRAMES = 200;

/// 44 pixels on a screen of 1024 by 768.
constexpr double SMALLEST_TOUCH_TARGET = 88;

/// Slices are cut on whole pixels of the smallest texture tier; this much of a drawing's middle is stretched.
constexpr double SLICE_STEP = 4;
constexpr double SLICE_MIDDLE = 8;

// `accepts` is asked only about names that are not placement options. A misspelt option therefore
// stops the run instead of being ignored.
template <class Accepts>
void allowPlacementAnd(const SourceLine& line, Accepts accepts) {
    for (const auto& [name, value] : line.options) {
        if (std::ranges::count(PLACEMENT_OPTIONS, name) == 0 && !accepts(name)) {
            throw line.error("{} has no option \"{}\"", line.keyword, name);
        }
    }
}

// The test owns the list but not the characters of the names, so pass literals.
auto oneOf(std::vector<std::string_view> names) {
    return [accepted = std::move(names)](std::string_view name) { return std::ranges::count(accepted, name) > 0; };
}

/// Adds a child whose x and y are the values at `firstCoordinate`, or 0 when the line ends before them.
Xml placeChild(const Arguments& arguments, const LayoutPlace& place, std::string id, std::string name,
               std::size_t firstCoordinate) {
    if (!place.children) throw arguments.line.error("{} belongs inside an asset", arguments.line.keyword);
    platform::Point position = place.offset;
    // The x word decides for both: when it is there, y is read as well.
    if (arguments.line.words.size() > firstCoordinate) {
        position = position + platform::Point{arguments.number(firstCoordinate), arguments.number(firstCoordinate + 1)};
    }
    // The general scale is only the fallback for each axis: `scale=2 scaleX=3` gives 3 across and
    // 2 down.
    const double scale = arguments.number("scale").value_or(1);
    const double angle = arguments.number("turn").value_or(0) * std::numbers::pi / 180;
    ChildEntry child{.id = std::move(id), .name = std::move(name)};
    // Scaling and turning come before the move, so they act about the child's own origin and leave
    // its position as written.
    child.matrix =
        Matrix::scaling(arguments.number("scaleX").value_or(scale), arguments.number("scaleY").value_or(scale))
            .then(Matrix::rotation(angle))
            .then(Matrix::translation(position.x, position.y));
    // Tests whether the option is present, not its value, so a distance of 0 is an anchor too.
    for (const char* side : {"top", "bottom", "left", "right"}) {
        if (const auto distance = arguments.number(side)) child.anchors[side] = *distance;
    }
    // The new entry is returned because state adds an attribute to it and text adds filters.
    return GUIDocuments::addChild(place.children, child, arguments.line);
}

double readSide(const Arguments& arguments, std::size_t index) {
    const double side = arguments.number(index);
    if (side < 1 || side > LARGEST_SIDE) throw arguments.line.error("a side of {} units is out of range", side);
    return side;
}

/// A missing height is the width.
platform::Point readSize(const Arguments& arguments, std::size_t index) {
    const double width = readSide(arguments, index);
    return {width, arguments.line.words.size() > index + 1 ? readSide(arguments, index + 1) : width};
}

/// One of the three bands into which a sliced drawing is cut along one axis.
struct Band {
    // Counted from the edge of the rendered drawing, margin included.
    int firstPixel;
    int pixels;
    // Where the band begins, in units from the middle of the finished picture.
    double position;
    double scale;
};

// With a side of 100 and a corner of 24, the bands begin at -98, -26 and 26. The outer two are 72
// units wide, corner plus margin, and keep their scale; the middle one stretches 8 units by 6.5 to
// fill the 52 between them.
std::array<Band, 3> bandsOf(double side, double corner) {
    const auto inPixels = [](double units) { return static_cast<int>(units * PIXELS_PER_UNIT); };
    // Depends on the corner alone, not on the side, so pictures of different sizes are cut at the
    // same pixels.
    const int end = inPixels(corner + SizedDrawing::MARGIN);
    const int middle = inPixels(SLICE_MIDDLE);
    return {Band{0, end, -side / 2 - SizedDrawing::MARGIN, 1},
            Band{end, middle, corner - side / 2, (side - 2 * corner) / SLICE_MIDDLE},
            Band{end + middle, end, side / 2 - corner, 1}};
}

Picture cutSlice(const SizedDrawing& drawing, const Band& column, const Band& row) {
    Picture slice = drawing.render().cropped(column.firstPixel, row.firstPixel, column.pixels, row.pixels);
    // Replaces the pivot that render puts in the drawing's middle, since a band's position is that
    // of its leading edge.
    slice.pivotX = slice.pivotY = 0;
    // A picture takes touches over its whole box: an empty margin would steal them from its neighbours.
    return slice.trimmed();
}

}  // namespace

LayoutElements::LayoutElements(const Path& content, const Variables& globals, const Language& language)
    : _globals(globals), _language(language), _studio(content) {
    // The key is the file name without folder or extension, so drawings in different folders still
    // need different names.
    for (const Path& file : listSources(content / "gui", ".svg")) {
        if (!_drawings.try_emplace(file.stem().string(), file).second) {
            throw Error("{}: another drawing has this name", file.string());
        }
    }
}

// A style may build on another: with `style=body size=40` it starts as a copy of body and changes
// the size. The base must have been declared earlier.
void LayoutElements::declareStyle(const Arguments& arguments) {
    arguments.allowWords(1);
    TextStyle style = styleOf(arguments, "");
    style.read(arguments, {});
    if (!_styles.try_emplace(arguments.word(0), style).second) {
        throw arguments.line.error("the style \"{}\" exists already", arguments.word(0));
    }
}

// Returns a copy, so the caller can read its own options over it. An option `style` that is
// present but empty skips the fallback and gives the built-in defaults.
TextStyle LayoutElements::styleOf(const Arguments& arguments, const std::string& fallback) const {
    const std::string name = arguments.line.option("style") ? arguments.text("style") : fallback;
    if (name.empty()) return {};
    const auto found = _styles.find(name);
    if (found == _styles.end()) throw arguments.line.error("unknown style \"{}\"", name);
    return found->second;
}

void LayoutElements::declareClass(const Arguments& arguments) {
    const std::string dotted = arguments.word(0);
    // `a.b.Meter` is stored under `Meter`. Unlike a style, a second class with the same short name
    // replaces the first.
    _classes[platform::split(dotted, ".").back()] = dotted;
}

// A declared class gets its dotted name, any other name gets the game's package in front, and an
// empty one stays empty.
LayoutPlace LayoutElements::addContainer(const std::string& id, const Arguments& arguments, const LayoutPlace& place) {
    std::string className = arguments.text("class");
    if (const auto known = _classes.find(className); known != _classes.end()) {
        className = known->second;
    } else if (!className.empty()) {
        className.insert(0, GAME_PACKAGE);
    }
    // The offset starts again at zero because children are positioned relative to their own
    // container; the sheet is inherited.
    return {id, _documents.addContainer(id, className, place.sheet, arguments.line), {}, place.sheet};
}

/// Joined by a dot, a name can never be taken for a state's suffix.
std::string LayoutElements::freshId(const LayoutPlace& place, const std::string& name) {
    // An unnamed child takes the number of children already present: the third one in `shop`
    // becomes `shop.2`. The id must therefore be made before the child is added.
    return fmt::format("{}.{}", place.containerId,
                       name.empty() ? std::to_string(place.children.children().size()) : name);
}

// Needs no enclosing element and adds no child to one, which is why it also works where
// `place.children` is null.
LayoutPlace LayoutElements::asset(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(1);
    arguments.line.allowOptions({"class"});
    return addContainer(arguments.word(0), arguments, place);
}

LayoutPlace LayoutElements::node(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(3);
    allowPlacementAnd(arguments.line, oneOf({"class", "id"}));
    const std::string name = arguments.name(0);
    std::string id = arguments.text("id");
    if (id.empty()) id = freshId(place, name);
    // Goes before addContainer, so that a node outside an asset throws before its container is
    // made.
    placeChild(arguments, place, id, name, 1);
    return addContainer(id, arguments, place);
}

LayoutPlace LayoutElements::state(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(3);
    allowPlacementAnd(arguments.line, oneOf({"class"}));
    const std::string suffix = arguments.word(0);
    // The game finds states by the ends of their ids; the attribute is for tools that do not know its classes.
    placeChild(arguments, place, place.containerId + suffix, "", 1).setAttribute("state", suffix);
    return addContainer(place.containerId + suffix, arguments, place);
}

void LayoutElements::use(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(4);
    allowPlacementAnd(arguments.line, oneOf({}));
    // Only noted here, as the asset may be made by a later statement. The first line that uses an
    // id is kept for the message.
    _uses.try_emplace(arguments.word(0), arguments.line.where);
    placeChild(arguments, place, arguments.word(0), arguments.name(1), 2);
}

void LayoutElements::checkUses() const {
    for (const auto& [id, where] : _uses) {
        if (!_documents.has(id)) throw Error("{}: unknown asset \"{}\"", where, id);
    }
}

// The reference stays valid because the map is filled in the constructor and not changed
// afterwards.
const SvgTemplate& LayoutElements::drawingOf(const Arguments& arguments) const {
    const auto found = _drawings.find(arguments.word(0));
    if (found == _drawings.end()) throw arguments.line.error("unknown drawing \"{}\"", arguments.word(0));
    return found->second;
}

void LayoutElements::picture(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(5);
    // Looked up before the options are checked, since the drawing's own parameters are allowed as
    // options too.
    const SvgTemplate& drawing = drawingOf(arguments);
    const auto isGeneral = oneOf({"name", "alpha", "frames", "slice"});
    allowPlacementAnd(arguments.line,
                      [&](std::string_view name) { return isGeneral(name) || drawing.hasParameter(name); });
    // Without `slice`, or with 0 or less, the drawing is rendered whole.
    const double corner = arguments.number("slice").value_or(0);
    const std::string id = corner > 0 ? addSlices(arguments, place, corner) : addFrames(arguments, place);
    placeChild(arguments, place, id, arguments.text("name"), 1);
}

std::string LayoutElements::addFrames(const Arguments& arguments, const LayoutPlace& place) {
    const platform::Point size = readSize(arguments, 3);
    // A fraction is cut off before the range check: 2.9 gives 2 frames, and 0.9 is refused.
    const auto count = static_cast<int>(arguments.number("frames").value_or(1));
    if (count < 1 || count > MOST_FRAMES) throw arguments.line.error("a picture has 1 to {} frames", MOST_FRAMES);
    Gallery::Request request{.stem = arguments.word(0)};
    for (int frame = 0; frame < count; ++frame) {
        // Expressions are worked out now, so their errors appear while the layout runs; only the
        // rasterising waits.
        const SizedDrawing drawing = drawingOf(arguments).fill(_globals, arguments, size.x, size.y, frame, count);
        // Covers all frames in order, so sequences that differ in a single frame have different
        // identities.
        request.identity += drawing.identity();
        // Captured by value, because the callback is used after this turn of the loop has ended.
        request.frames.emplace_back([drawing] { return drawing.render().trimmed(); });
    }
    return _gallery.add(std::move(request), place.sheet, arguments.line);
}

// Renders the drawing once as a small square and builds the wanted size from nine pieces of it in
// a container of their own.
std::string LayoutElements::addSlices(const Arguments& arguments, const LayoutPlace& place, double corner) {
    const platform::Point size = readSize(arguments, 3);
    // Rounded up so that the cuts keep to the step: a corner of 10 becomes 12, and the square's
    // side 2 * 12 + 8 = 32.
    corner = std::ceil(corner / SLICE_STEP) * SLICE_STEP;
    const double side = 2 * corner + SLICE_MIDDLE;
    // Too small for two corners and a middle, the picture is drawn whole at its real size.
    if (std::min(size.x, size.y) < side) return addFrames(arguments, place);

    // The size used here is the square's. Pictures of 100 by 40 and 300 by 60 with the same corner
    // and parameters thus give the same slice identities.
    const SizedDrawing drawing = drawingOf(arguments).fill(_globals, arguments, side, side, 0, 1);
    std::string id = freshId(place, arguments.text("name"));
    const Xml slices = _documents.addContainer(id, "", place.sheet, arguments.line);
    for (const Band& row : bandsOf(size.y, corner)) {
        for (const Band& column : bandsOf(size.x, corner)) {
            const std::string label = _gallery.add(
                {.stem = arguments.word(0),
                 .identity = fmt::format("{},{} {}", column.firstPixel, row.firstPixel, drawing.identity()),
                 .frames = {[=] { return cutSlice(drawing, column, row); }}},
                place.sheet, arguments.line);
            // The column sets scale and position across, the row down, so corners keep their shape
            // and edges stretch along one axis only.
            const Matrix matrix{column.scale, 0, 0, row.scale, column.position, row.position};
            GUIDocuments::addChild(slices, {.id = label, .matrix = matrix}, arguments.line);
        }
    }
    // The container's id, which picture places just like the id of a single drawing.
    return id;
}

void LayoutElements::model(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(5);
    allowPlacementAnd(arguments.line, oneOf({"name"}));
    const std::string statement = arguments.word(0);
    const platform::Point size = readSize(arguments, 3);
    // Holds `this` for the studio, so this object must stay alive and in place until the gallery
    // has painted. The rest is copied.
    const auto paint = [this, statement, size, where = arguments.line.where] {
        return _studio.portrait(statement, size.x, size.y, where).trimmed();
    };
    const std::string id = _gallery.add(
        {.stem = "model", .identity = fmt::format("{} {} {}", size.x, size.y, statement), .frames = {paint}},
        place.sheet, arguments.line);
    placeChild(arguments, place, id, arguments.text("name"), 1);
}

void LayoutElements::text(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(5);
    TextStyle style = styleOf(arguments, std::string(DEFAULT_STYLE));
    // Of the placement options only `turn` is allowed; scales and anchors are refused.
    style.read(arguments, {"key", "default", "sample", "turn"});
    const std::string key = arguments.text("key");
    // A text without a key is allowed and skips the check.
    if (!key.empty() && !_language.has(key)) throw arguments.line.error("no file of texts has the key \"{}\"", key);

    const std::string name = arguments.name(0);
    // The child entry and the text field must carry the same id, so it is built once and given to
    // both.
    const std::string textClass = freshId(place, name) + style.code(key);
    style.addFilters(placeChild(arguments, place, textClass, name, 1));
    const Xml datas = _documents.addTextField(textClass, name, place.containerId, place.sheet, arguments.line);
    appendValue(datas, "defText", arguments.text("default"));
    // A fifth word is the height of the box: `title 0 0 300` is a single line, while `title 0 0
    // 300 80` wraps within 80 units.
    const bool wraps = arguments.line.words.size() > 4;
    style.describe(datas, readSide(arguments, 3), wraps ? std::optional(readSide(arguments, 4)) : std::nullopt);
    if (const std::string sample = arguments.text("sample"); !sample.empty()) appendValue(datas, "sample", sample);
}

void LayoutElements::hit(const Arguments& arguments, const LayoutPlace& place) {
    arguments.allowWords(4);
    arguments.line.allowOptions({});
    if (!place.children) throw arguments.line.error("hit belongs inside an asset");
    // A hit zone has no name word, so its size starts at the third word.
    const platform::Point size = readSize(arguments, 2);
    // Smaller zones grow evenly about their middle: `10 20 40` becomes 88 by 88 with its corner at
    // -34, -24.
    const double width = std::max(size.x, SMALLEST_TOUCH_TARGET);
    const double height = std::max(size.y, SMALLEST_TOUCH_TARGET);
    const ChildEntry zone{.id = std::string(HIT_ZONE_ID), .name = "hit"};
    const Xml rectangle = GUIDocuments::addChild(place.children, zone, arguments.line).append("rectangle");
    // The place's offset is added by hand because the zone does not go through placeChild.
    appendValue(rectangle, "x", place.offset.x + arguments.number(0) - width / 2);
    appendValue(rectangle, "y", place.offset.y + arguments.number(1) - height / 2);
    appendValue(rectangle, "width", width);
    appendValue(rectangle, "height", height);
}

}  // namespace packager
