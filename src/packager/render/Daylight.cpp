/*
 * Lights one sample of a picture at a time from a sun and a sky, using shadow maps of the raised
 * triangles. The constructor builds one map for the sun and, if anything casts a shadow, one for
 * each sample number, looking from its own part of the sky. Shading a surface and darkening bare
 * ground then ask the same maps, and the caller's average over a pixel's samples softens the
 * result.
 */
#include "packager/render/Daylight.h"

namespace packager {
namespace {

/// A level surface in the sun gets exactly its own colour; the shade is cooler than the sunlight.
constexpr Vector SKY_LIGHT{0.72F, 0.72F, 0.77F};
// Together with the sky light this makes 1 in each channel, such as 0.77 + 0.23 for blue.
constexpr Vector SUN_LIGHT{0.28F, 0.28F, 0.23F};
constexpr float HIDDEN_SKY = 0.74F;
constexpr float GROUND_SUN_SHADOW = 0.27F;
constexpr float GROUND_SKY_SHADOW = 0.38F;

/// In pixels.
constexpr float SUN_TEXEL = 0.6F;
constexpr float SKY_TEXEL = 1.2F;
/// In texels.
constexpr float BLUR = 1.8F;

/// Paint and paving lower than this cast no shadow.
constexpr float FLAT = 0.5F;
constexpr float GOLDEN_ANGLE = 137.508F;
constexpr float SKY_SPREAD = 0.88F;
constexpr Vector UP{0, 0, 1};

/// Evenly spread points of the unit disc.
Vector discPoint(int index) {
    // The root spaces the points evenly by area: radii run from about 0.18 for number 0 to 0.98
    // for number 15.
    const auto number = static_cast<float>(index % SAMPLES_PER_PIXEL);
    return Transform::turn(number * GOLDEN_ANGLE).x * std::sqrt((number + 0.5F) / SAMPLES_PER_PIXEL);
}

std::vector<const Triangle*> castersOf(const Scene& scene) {
    std::vector<const Triangle*> casters;
    for (const Triangle& triangle : scene.triangles) {
        const bool raised =
            std::ranges::any_of(triangle.corners, [](auto& corner) { return corner.position.z > FLAT; });
        if (raised && scene.materials[triangle.material].castsShadow()) casters.push_back(&triangle);
    }
    return casters;
}

// Four squarings give the 16th power, which keeps the shine narrow: 0.9 falls to about 0.19.
float highlight(float cosine) {
    for (int squaring = 0; squaring < 4; ++squaring) cosine *= cosine;
    return cosine;
}

}  // namespace

Vector Daylight::sun() {
    return Vector{-0.24F, 0.52F, 0.82F}.normalised();
}

Daylight::Daylight(const Scene& scene, float pixel)
    : _casters(castersOf(scene)),
      _sun(_casters, sun(), SUN_TEXEL * pixel),
      _halfway((sun() + View::isometric().near).normalised()) {
    for (int sample = 0; sample < SAMPLES_PER_PIXEL; ++sample) {
        // 7 and 16 share no factor, so the blur uses all 16 points, in another order than the sky
        // directions below.
        _blur[sample] = discPoint(sample * 7) * BLUR;
        Vector direction = discPoint(sample) * SKY_SPREAD;
        // Lifts the disc point onto the unit sphere. The spread of 0.88 keeps z at about 0.5 or
        // more, well above the horizon.
        direction.z = std::sqrt(1 - direction.dot(direction));
        if (!_casters.empty()) _sky.emplace_back(_casters, direction, SKY_TEXEL * pixel);
    }
}

bool Daylight::hidesSun(Vector position, Vector normal, int sample) const {
    return _sun.hides(position, normal, _blur[sample].x, _blur[sample].y);
}

bool Daylight::hidesSky(Vector position, Vector normal, int sample) const {
    // A surface turned away from this part of the sky, or nearly edge-on to it, does not count as
    // hidden.
    if (_sky.empty() || _sky[sample].direction().dot(normal) < 0.1F) return false;
    return _sky[sample].hides(position, normal, _blur[sample].y / 2, _blur[sample].x / 2);
}

Vector Daylight::shade(const Material& material, Vector position, Vector normal, int sample) const {
    const Vector colour = material.pattern ? material.colour * material.pattern(position, normal) : material.colour;
    if (material.glows) return colour;

    const Vector towardsSun = _sun.direction();
    const float facing = normal.dot(towardsSun) / towardsSun.z;
    const bool sunlit = facing > 0 && !hidesSun(position, normal, sample);
    const float underside = std::min(0.F, normal.z) * 0.2F;
    const Vector sky = SKY_LIGHT * ((hidesSky(position, normal, sample) ? HIDDEN_SKY : 1) + underside);
    // A level surface has a facing of 1 and gets 1 * (1.45 - 0.45) = 1; a facing of 0.5 gets 0.5 *
    // 1.225, about 0.61.
    const float sunlight = sunlit ? facing * (1.45F - 0.45F * facing) : 0;
    const float shine = sunlit ? material.gloss * highlight(std::max(0.F, normal.dot(_halfway))) : 0;
    return colour * (sky + SUN_LIGHT * sunlight) + Vector{shine, shine, shine};
}

float Daylight::groundShadow(Vector position, int sample, bool withSun) const {
    return (withSun && hidesSun(position, UP, sample) ? GROUND_SUN_SHADOW : 0) +
           (hidesSky(position, UP, sample) ? GROUND_SKY_SHADOW : 0);
}

}  // namespace packager
