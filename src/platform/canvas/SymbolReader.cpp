/*
 * Turns XML elements into Symbol values without making any nodes. For each child of a symbol,
 * readPlacement reads what all kinds share, such as matrix, colours, filters and track, and
 * readContent reads what belongs to its kind, coming back to readSymbol for a nested clip.
 * Instances stay mere names, to be looked up when the nodes are built. Values that fail a check
 * here end in an Error that gives the element's place.
 */
#include "platform/canvas/SymbolReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <numbers>

#include "platform/canvas/Font.h"
#include "platform/canvas/Pixel.h"
#include "platform/canvas/SymbolBuilder.h"
#include "platform/core/Convert.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace platform::native {
namespace {

constexpr int MAX_FRAMES = 16000;
constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

[[noreturn]] void failAttribute(const Xml& element, std::string_view name, std::string_view expected) {
    throw Error("{}: {}=\"{}\" is not {}", element.where(), name, element.attribute(name), expected);
}

// Only the exact words count: "1" or "True" is an error, not false. The fallback serves for an
// absent attribute alone.
bool readFlag(const Xml& element, std::string_view name, bool fallback = false) {
    const auto text = element.findAttribute(name);
    if (text && text != "true" && text != "false") failAttribute(element, name, "true or false");
    return text ? text == "true" : fallback;
}

int readFrame(const Xml& element, std::string_view name, int fallback, int last) {
    const double frame = element.number(name, fallback);
    // Tested before the cast, so the value is sure to fit an int. A fraction such as 2.5 is
    // refused, not rounded; not-a-number passes both bounds but differs from its own floor, and so
    // fails too.
    if (frame < 1 || frame > last || frame != std::floor(frame))
        failAttribute(element, name, fmt::format("a whole number from 1 to {}", last));
    return static_cast<int>(frame);
}

/// "#RRGGBB" or "#RRGGBBAA", as 0xAARRGGBB.
std::optional<std::uint32_t> readColor(const Xml& element, std::string_view name) {
    const auto text = element.findAttribute(name);
    if (!text) return std::nullopt;
    const bool hasAlpha = text->size() == std::string_view("#RRGGBBAA").size();
    const bool isPlain = text->size() == std::string_view("#RRGGBB").size();
    const char* end = text->data() + text->size();
    std::uint32_t digits = 0;
    // The length is tested first, so front() never meets an empty text. The parse must stop
    // exactly at the end, which refuses "#12345G"; eight hex digits cannot overflow 32 bits.
    if (!(hasAlpha || isPlain) || text->front() != '#' ||
        std::from_chars(text->data() + 1, end, digits, 16).ptr != end) {
        failAttribute(element, name, "a colour");
    }
    // Moves the alpha from the lowest byte to the highest: "#5DB13080" is read as 0x5DB13080 and
    // becomes 0x805DB130. Six digits get full alpha.
    return hasAlpha ? std::rotr(digits, 8) : digits | pixel::OPAQUE_BLACK;
}

template <std::size_t COUNT>
std::array<double, COUNT> readNumbers(const Xml& element, std::string_view name) {
    const auto pieces = split(element.requireAttribute(name), ",");
    std::array<double, COUNT> numbers{};
    for (std::size_t i = 0; i < COUNT; ++i) {
        // With a wrong count of pieces, not-a-number stands in, so the list is never read past its
        // end and the error is the same as for a piece that is not finite.
        numbers[i] = pieces.size() == COUNT ? toNumber(pieces[i]) : NOT_A_NUMBER;
        if (!std::isfinite(numbers[i]))
            failAttribute(element, name, fmt::format("{} numbers with commas between them", COUNT));
    }
    return numbers;
}

// An absent attribute keeps the value of the pose before. Rotation is written in degrees but held
// in radians, so the earlier value must not go through the conversion again.
Pose readPose(const Xml& element, const Pose& before) {
    return {{element.number("x", before.position.x), element.number("y", before.position.y)},
            {element.number("scaleX", before.scale.x), element.number("scaleY", before.scale.y)},
            element.hasAttribute("rotation") ? element.number("rotation") * RADIANS_PER_DEGREE : before.rotation,
            element.number("alpha", before.alpha)};
}

// A "matrix" attribute replaces position, scale and rotation altogether. Otherwise the order
// matters: scaling comes first, so that the position itself is not scaled. With scaleX 2 and x 10,
// the point 1 lands at 12; moved first, it would land at 22.
Matrix readMatrix(const Xml& element, const Pose& pose) {
    if (element.hasAttribute("matrix")) {
        const auto [a, b, c, d, tx, ty] = readNumbers<6>(element, "matrix");
        return {a, b, c, d, tx, ty};
    }
    return Matrix::scaling(pose.scale.x, pose.scale.y)
        .then(Matrix::rotation(pose.rotation))
        .then(Matrix::translation(pose.position.x, pose.position.y));
}

ColorTransform readColors(const Xml& element, const Pose& pose) {
    if (!element.hasAttribute("colors")) return {.alphaMultiplier = pose.alpha};
    const auto terms = readNumbers<8>(element, "colors");
    return {terms[0], terms[1], terms[2], terms[3] * pose.alpha, terms[4], terms[5], terms[6], terms[7]};
}

// Serves each filter type that has these fields. The halo passed in supplies the defaults, except
// for inner and knockout, which are false unless given. Alpha digits in the colour are dropped, as
// alpha has its own attribute.
template <class Halo>
Halo readHalo(const Xml& element, Halo halo) {
    halo.color = readColor(element, "color").value_or(halo.color) & pixel::RGB_MASK;
    halo.alpha = element.number("alpha", halo.alpha);
    halo.blurX = element.number("blurX", halo.blurX);
    halo.blurY = element.number("blurY", halo.blurY);
    halo.strength = element.number("strength", halo.strength);
    halo.quality = toInt32(element.number("quality", halo.quality));
    halo.inner = readFlag(element, "inner");
    halo.knockout = readFlag(element, "knockout");
    return halo;
}

Filter readFilter(const Xml& element) {
    if (element.name() == "glow") return readHalo(element, GlowFilter{});
    if (element.name() == "colorMatrix") return ColorMatrixFilter{readNumbers<20>(element, "values")};
    if (element.name() != "shadow") failUnknownElement(element);
    DropShadowFilter shadow;
    // The two fields that a glow lacks are read here, the rest by readHalo. The angle is kept as
    // written, without a change to radians.
    shadow.distance = element.number("distance", shadow.distance);
    shadow.angle = element.number("angle", shadow.angle);
    return readHalo(element, shadow);
}

VectorPath readPath(const Xml& element) {
    if (element.name() == "path") {
        const std::string commands = element.requireAttribute("d");
        // The parser sees only the command string, so its error is thrown anew with the element's
        // place in front.
        try {
            return VectorPath::parse(commands);
        } catch (const Error& error) {
            throw Error("{}: {}", element.where(), error.what());
        }
    }
    const Rect box{0, 0, element.number("width"), element.number("height")};
    // readContent lets only "rect", "ellipse" and "path" come this far, so what is left here is an
    // ellipse.
    return element.name() == "rect" ? VectorPath::rectangle(box, element.number("radius", 0))
                                    : VectorPath::ellipse(box);
}

// An absent fill or stroke becomes 0, which is fully transparent, while an absent "fillBottom"
// stays without a value.
Figure readFigure(const Xml& element) {
    return {readPath(element), readColor(element, "fill").value_or(0), readColor(element, "fillBottom"),
            readColor(element, "stroke").value_or(0), element.number("strokeWidth", 1)};
}

// Of the flags, only kerning is on when absent. A text colour may be written with alpha digits,
// but they are masked out.
Symbol::Text readText(const Xml& element) {
    const auto align = parseTextAlign(element.attribute("align", "left"));
    if (!align) failAttribute(element, "align", "left, center, right or justify");
    const TextFormat format{.font = element.requireAttribute("font"),
                            .size = element.number("size"),
                            .color = readColor(element, "color").value_or(0) & pixel::RGB_MASK,
                            .bold = readFlag(element, "bold"),
                            .italic = readFlag(element, "italic"),
                            .underline = readFlag(element, "underline"),
                            .align = *align,
                            .indent = element.number("indent", 0),
                            .leading = element.number("leading", 0),
                            .kerning = readFlag(element, "kerning", true),
                            .letterSpacing = element.number("letterSpacing", 0)};
    return {element.text(),
            format,
            {element.number("width"), element.number("height")},
            readFlag(element, "multiline"),
            readFlag(element, "wordWrap"),
            readFlag(element, "deviceFont")};
}

/// Everything about a child but its content.
Symbol::Child readPlacement(const Xml& element, int frameCount) {
    Pose pose = readPose(element, {});
    Symbol::Child child{.name = element.attribute("name"),
                        .matrix = readMatrix(element, pose),
                        .colors = readColors(element, pose),
                        .visible = readFlag(element, "visible", true)};
    for (const Xml& filter : element.child("filters").children()) child.filters.push_back(readFilter(filter));

    // Without these attributes the child is there in all frames; "from" alone lets it stay to the
    // last one.
    child.track = {readFrame(element, "from", 1, frameCount), readFrame(element, "to", frameCount, frameCount)};
    if (child.track.lastFrame < child.track.firstFrame) failAttribute(element, "to", "at or after \"from\"");
    for (const Xml& key : element.children("key")) {
        const int frame = readFrame(key, "frame", 1, frameCount);
        if (!child.track.keys.empty() && frame <= child.track.keys.back().frame)
            failAttribute(key, "frame", "after the key before it");
        // Each key builds on the pose before it, the first on the placement itself: if one key
        // sets x to 10 and the next only y, the next still has x 10. This needs the keys in rising
        // order, hence the check above.
        pose = readPose(key, pose);
        child.track.keys.push_back({frame, pose});
    }
    return child;
}

// Collects six bits per letter and gives out a byte whenever eight are there. For "TQ==", T is 19
// and Q is 16, which makes 1232 in twelve bits; shifted right by 4 that is 77, the letter M, and
// the four bits left over are dropped. Padding and line breaks are skipped wherever they stand.
std::string decodeBase64(const Xml& element) {
    constexpr std::string_view DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view FILLERS = "= \t\r\n";
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : element.text()) {
        const auto digit = DIGITS.find(letter);
        if (digit == std::string_view::npos) {
            if (FILLERS.find(letter) == std::string_view::npos)
                throw Error("{}: the data are not base64", element.where());
            continue;
        }
        // Bits already used are not cleared: they move out at the top of the unsigned word, and
        // the cast to char below keeps just the lowest eight.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    return bytes;
}

}  // namespace

void failUnknownElement(const Xml& element) {
    throw Error("{}: unknown element <{}>", element.where(), element.name());
}

// The depth is 0 for a symbol of the library and one more for each clip inside another. The frame
// count is read before the children, since their frames and the labels are checked against it.
Symbol SymbolReader::readSymbol(const Xml& element, int depth) const {
    Symbol symbol{.base = element.attribute("base"),
                  .where = element.where(),
                  .frameCount = readFrame(element, "frames", 1, MAX_FRAMES)};
    // Stops before any children are read, so a deeply nested file cannot exhaust the call stack.
    // The limit is the one that SymbolBuilder keeps.
    if (depth >= SymbolBuilder::MAX_DEPTH) throw Error("{}: clips lie more than {} deep", symbol.where, depth);
    for (const Xml& part : element.children()) {
        // In a <clip>, these two belong to its placement.
        if (depth > 0 && (part.name() == "key" || part.name() == "filters")) continue;
        if (part.name() == "label") {
            // A second label of the same name replaces the first.
            symbol.labels[part.requireAttribute("name")] = readFrame(part, "frame", 1, symbol.frameCount);
        } else {
            symbol.children.push_back(readPlacement(part, symbol.frameCount));
            // Filled in after the placement. A nested clip is read into a Symbol of its own, so
            // back() is still this child when the content arrives.
            symbol.children.back().content = readContent(part, depth);
        }
    }
    return symbol;
}

std::shared_ptr<const Font> SymbolReader::readFont(const Xml& element) const {
    return std::make_shared<Font>(readBytes(element), nameOfData(element));
}

Symbol::Content SymbolReader::readContent(const Xml& element, int depth) const {
    const std::string kind = element.name();
    if (kind == "rect" || kind == "ellipse" || kind == "path") return readFigure(element);
    if (kind == "bitmap") return std::make_shared<Bitmap>(Bitmap::decode(readBytes(element), nameOfData(element)));
    if (kind == "text") return readText(element);
    // Only the name is kept, so a symbol may be used before the file defines it.
    if (kind == "instance") return Symbol::Instance{element.requireAttribute("of")};
    if (kind == "clip") return std::make_shared<const Symbol>(readSymbol(element, depth + 1));
    failUnknownElement(element);
}

// Names the data for error messages: the outside file, if there is one, together with the
// element's place.
std::string SymbolReader::nameOfData(const Xml& element) {
    const auto file = element.findAttribute("file");
    return file ? fmt::format("{} ({})", *file, element.where()) : element.where();
}

// Without a "file" attribute the element's own text holds the data as base64. With one, the
// reading fails if the reader has no folder or pathInside finds no path for the name.
std::string SymbolReader::readBytes(const Xml& element) const {
    const auto name = element.findAttribute("file");
    if (!name) return decodeBase64(element);
    const auto file = _folder.empty() ? std::nullopt : pathInside(_folder, *name);
    if (!file) failAttribute(element, "file", "a file in the library's folder");
    return readFile(*file);
}

}  // namespace platform::native
