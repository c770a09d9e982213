/*
 * Gathers pictures under labels, then lays them out on sheets and writes a PNG and an XML atlas
 * for each sheet. add() stores equal pictures once and notes their index under the label. write()
 * runs writeTier() for the tiers in parallel, and each run scales the pictures, packs them and
 * lists on a sheet only the entries placed there. The stored indices address _pictures, the scaled
 * copies and the places alike, so the three must keep the same order.
 */
#include "packager/base/SpriteSheets.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "packager/base/Parallel.h"
#include "platform/core/Error.h"
#include "platform/core/Xml.h"

namespace packager {
namespace {

constexpr int MAX_SHEET_SIDE = 2048;
/// Each picture's edge is repeated this far around it, so that filtering never reads a neighbour.
constexpr int PADDING = 2;

// In a Packing, x and y are the corner of the picture itself, inside its padding. pack() also uses
// this type as its cursor, and there they are the corner of the padded box.
struct Place {
    std::size_t sheet = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    // Indexed like the pictures given to pack(), not in the order in which they were laid out.
    std::vector<Place> places;
    std::vector<Picture> sheets;
};

// Clamping the source position repeats the edge pixels: for a picture 10 wide, x runs from -2 to
// 11, and columns 10 and 11 copy column 9. The place must leave PADDING free pixels on every side,
// or this writes over a neighbour or outside the sheet.
void copyPadded(const Picture& picture, const Place& place, Picture& sheet) {
    for (int y = -PADDING; y < picture.height + PADDING; ++y) {
        for (int x = -PADDING; x < picture.width + PADDING; ++x) {
            sheet.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

/// The narrowest power of two that holds the widest picture and gives a roughly square sheet.
int sheetWidth(const std::vector<Picture>& pictures) {
    int width = 1;
    double area = 0;
    for (const Picture& picture : pictures) {
        width = std::max(width, picture.width + 2 * PADDING);
        area += (picture.width + 2 * PADDING) * (picture.height + 2 * PADDING);
    }
    // Two pictures of 100x100 take 104x104 each with padding, 21632 in area, whose root gives 147;
    // rounded up to a power of two, the sheet is 256 wide.
    width = std::max(width, static_cast<int>(std::sqrt(area)));
    // The cap cuts off no picture, because add() refuses a side above 2044, which is 2048 less the
    // padding.
    return std::min(MAX_SHEET_SIDE, static_cast<int>(std::bit_ceil(static_cast<unsigned>(width))));
}

/// Fills shelves from left to right, tallest pictures first.
Packing pack(const std::vector<Picture>& pictures) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort leaves pictures of equal height in the order they were added, so the same
    // input gives the same layout.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return pictures[index].height; });

    const int width = sheetWidth(pictures);
    Packing packing{.places = std::vector<Place>(pictures.size())};
    // The lowest used row of each sheet. It starts at 1, so that even a group without pictures
    // gets one sheet of 1x1 rather than one without height.
    std::vector<int> bottoms{1};
    Place next;
    for (const std::size_t index : order) {
        const int paddedWidth = pictures[index].width + 2 * PADDING;
        const int paddedHeight = pictures[index].height + 2 * PADDING;
        // Heights only fall along the order, so the first picture of a shelf is its tallest and
        // the sheet's bottom so far is where the next shelf starts.
        if (next.x + paddedWidth > width) next = {next.sheet, 0, bottoms.back()};
        // This must follow the shelf test, since starting a shelf is what moves y down.
        if (next.y + paddedHeight > MAX_SHEET_SIDE) {
            next = {next.sheet + 1, 0, 0};
            bottoms.push_back(1);
        }
        packing.places[index] = {next.sheet, next.x + PADDING, next.y + PADDING};
        next.x += paddedWidth;
        bottoms.back() = std::max(bottoms.back(), next.y + paddedHeight);
    }
    for (const int bottom : bottoms) {
        packing.sheets.push_back(Picture::blank(width, static_cast<int>(std::bit_ceil(static_cast<unsigned>(bottom)))));
    }
    for (const std::size_t index : order) {
        copyPadded(pictures[index], packing.places[index], packing.sheets[packing.places[index].sheet]);
    }
    return packing;
}

void describe(platform::Xml atlas, const std::string& name, const Picture& picture, const Place& place) {
    platform::Xml entry = atlas.append("SubTexture");
    entry.setAttribute("name", name).setAttribute("x", place.x).setAttribute("y", place.y);
    entry.setAttribute("width", picture.width).setAttribute("height", picture.height);
    entry.setAttribute("pivotX", picture.pivotX).setAttribute("pivotY", picture.pivotY).setAttribute("quantity", 1);
}

}  // namespace

void SpriteSheets::add(const std::string& label, Picture picture) {
    const int side = std::max(picture.width, picture.height);
    if (picture.pixels.empty() || side > MAX_SHEET_SIDE - 2 * PADDING) {
        throw platform::Error("a sheet cannot hold {}, which is {}x{} pixels", label, picture.width, picture.height);
    }
    // When nothing equal is stored, find() answers the end, so the index equals the size, which is
    // also where push_back() puts the new picture.
    const auto index = static_cast<std::size_t>(std::ranges::find(_pictures, picture) - _pictures.begin());
    if (index == _pictures.size()) _pictures.push_back(std::move(picture));
    _frames[label].push_back(index);
}

void SpriteSheets::write(Output& output) const {
    // The tiers share the output, so writePackage() can be called from several threads at once;
    // the tier's name keeps their paths apart.
    forEachInParallel(TEXTURE_TIERS.size(), [&](std::size_t tier) { writeTier(TEXTURE_TIERS[tier], output); });
}

void SpriteSheets::writeTier(const TextureTier& tier, Output& output) const {
    std::vector<Picture> pictures;
    for (const Picture& picture : _pictures) {
        pictures.push_back(tier.pixelsPerUnit < PIXELS_PER_UNIT ? picture.halved() : picture);
    }
    const Packing packing = pack(pictures);
    for (std::size_t sheet = 0; sheet < packing.sheets.size(); ++sheet) {
        const platform::Xml atlas = platform::Xml::create("TextureAtlas");
        for (const auto& [label, frames] : _frames) {
            for (std::size_t frame = 0; frame < frames.size(); ++frame) {
                const Place& place = packing.places[frames[frame]];
                if (place.sheet != sheet) continue;
                // Frames are numbered from 1 through the whole label, not for each sheet, so a
                // label whose frames are spread over two sheets still has one unbroken series.
                const std::string name = _naming == Naming::Plain ? label : fmt::format("{}/{:04}", label, frame + 1);
                describe(atlas, name, pictures[frames[frame]], place);
            }
        }
        // The second sheet of the group "main" in the tier "MD" becomes textures/MD/main/main_2.
        const std::string stem = fmt::format("textures/{0}/{1}/{1}_{2}", tier.name, _group, sheet + 1);
        output.writePackage(stem + ".png", packing.sheets[sheet].toPng());
        output.writePackage(stem + ".xml", atlas.toString());
    }
}

}  // namespace packager
