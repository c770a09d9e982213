/*
 * Computes how light or dark a surface is at a point, from the position and, for walls and roofs,
 * the normal. Two building blocks serve the patterns: smooth noise, and blocks or stripes with
 * joints. Both divide a coordinate into numbered cells and hash the cell numbers for their tones,
 * so nothing is stored and the same point gets the same factor each time.
 */
#include "packager/render/Pattern.h"

#include <map>

namespace packager {
namespace {

/// Lattice coordinates are made positive first, so that truncation rounds down.
constexpr float FAR_CORNER = 10 * TILE_SIDE;

struct Lattice {
    int cell;
    float within;

    // Splits a coordinate into the number of its cell and the place within it, from 0 to 1. The
    // coordinate must not lie below -FAR_CORNER.
    Lattice(float coordinate, float spacing) {
        const float scaled = (coordinate + FAR_CORNER) / spacing;
        cell = static_cast<int>(scaled);
        within = scaled - static_cast<float>(cell);
    }
};

/// Smooth noise from -0.5 to 0.5, with that many bumps along each side of a tile.
template <int ALONG_X, int ALONG_Y = ALONG_X>
float noise(float x, float y) {
    const Lattice column(x, TILE_SIDE / ALONG_X);
    const Lattice row(y, TILE_SIDE / ALONG_Y);
    const auto blend = [](float from, float to, float part) {
        // Eases in and out with a slope of 0 at both ends, so cells join without a crease: a
        // quarter of the way gives 0.0625 * 2.5, about 0.16.
        return from + (to - from) * part * part * (3 - 2 * part);
    };
    const auto along = [&](int line) {
        // The remainder makes the last cell blend into the first: with 7 bumps, cell 6 has cell 0
        // as its neighbour.
        return blend(scramble(column.cell % ALONG_X, line % ALONG_Y),
                     scramble((column.cell + 1) % ALONG_X, line % ALONG_Y), column.within);
    };
    return blend(along(row.cell), along(row.cell + 1), row.within) - 0.5F;
}

/// The distance along a wall or a roof, from one side to the other.
float sideways(Vector position, Vector normal) {
    // A wall that faces along x runs along y, and the other way round.
    return std::abs(normal.x) > std::abs(normal.y) ? position.y : position.x;
}

/// Staggered blocks of slightly different tones, with darker joints.
float blocks(float along, float up, float length, float height, float joint) {
    const Lattice row(up, height);
    // Every second row is shifted by half a block.
    const Lattice column(along + static_cast<float>(row.cell % 2) * length / 2, length);
    if (row.within < 0.24F) return joint;
    // The upright joints are 0.6 units wide and only half as dark as the level ones: a joint of
    // 0.93 gives 0.965 here.
    if (column.within * length < 0.6F) return (1 + joint) / 2;
    const int columnsPerTile = static_cast<int>(TILE_SIDE / length);
    const int rowsPerTile = static_cast<int>(TILE_SIDE / height);
    // Tones run from 0.97 to 1.07, and the remainders repeat them from tile to tile.
    return 0.97F + 0.1F * scramble(column.cell % columnsPerTile, row.cell % rowsPerTile);
}

// The first quarter of each stripe is the joint; the rest gets one tone from 0.99 to 1.04.
float stripes(float coordinate, float spacing, float joint) {
    const Lattice stripe(coordinate, spacing);
    return stripe.within < 0.25F ? joint : 0.99F + 0.05F * scramble(stripe.cell, 0);
}

const std::map<std::string_view, Pattern> PATTERNS{
    {"grass", [](Vector p, Vector) { return 1 + 0.04F * noise<7>(p.x, p.y) + 0.055F * noise<32>(p.x, p.y); }},
    {"grain", [](Vector p, Vector) { return 1 + 0.06F * noise<40>(p.x + p.z, p.y - p.z); }},
    {"soil", [](Vector p, Vector) { return 1 + 0.08F * noise<9>(p.x, p.y) + 0.16F * noise<40>(p.x, p.y); }},
    {"leaves", [](Vector p, Vector) { return 1 + 0.24F * noise<28>(p.x - p.y, p.z * 1.3F - (p.x + p.y) / 2); }},
    {"water",
     [](Vector p, Vector) {
         // Shifts the crests by up to 4 units either way, so that they do not run straight.
         const float wave = noise<5>(p.x - p.y, 0) * 8;
         const float crest = noise<6, 22>(p.x - p.y, p.x + p.y + wave);
         return 1 + 0.05F * crest + (crest > 0.33F ? 0.13F : 0);
     }},
    {"paving", [](Vector p, Vector) { return blocks(p.x, p.y, 12.5F, 10, 0.93F); }},
    {"bricks", [](Vector p, Vector n) { return blocks(sideways(p, n), p.z, 7, 3.6F, 0.88F); }},
    {"tiles", [](Vector p, Vector n) { return blocks(sideways(p, n), p.z, 5, 3.3F, 0.8F); }},
    {"planks", [](Vector p, Vector n) { return stripes(sideways(p, n), 4.5F, 0.84F); }},
    {"bands", [](Vector p, Vector) { return stripes(p.z, 7, 0.92F); }},
};

}  // namespace

Pattern findPattern(std::string_view name) {
    const auto found = PATTERNS.find(name);
    return found == PATTERNS.end() ? nullptr : found->second;
}

}  // namespace packager
