/// The one light of the world: a sun on the left, and a sky that corners and hollows see less of.
#pragma once

#include "packager/render/ShadowMap.h"

namespace packager {

/// A pixel is the average of this many samples a side.
inline constexpr int SUPERSAMPLING = 4;
inline constexpr int SAMPLES_PER_PIXEL = SUPERSAMPLING * SUPERSAMPLING;

/// Each sample of a pixel looks at its own part of the sky and of the sun's disc, so that the pixel's average holds
/// soft shadows at the price of two look-ups a sample.
class Daylight {
public:
    /// Towards the sun.
    static Vector sun();

    /// `pixel` is the size of one in model units.
    Daylight(const Scene& scene, float pixel);

    bool hasShadows() const { return !_sky.empty(); }

    /// The colour of a surface at one sample, numbered within its pixel.
    Vector shade(const Material& material, Vector position, Vector normal, int sample) const;

    /// How dark the shadow is on bare ground, from 0 to 1.
    float groundShadow(Vector position, int sample, bool withSun) const;

private:
    bool hidesSun(Vector position, Vector normal, int sample) const;
    bool hidesSky(Vector position, Vector normal, int sample) const;

    std::vector<const Triangle*> _casters;
    ShadowMap _sun;
    std::vector<ShadowMap> _sky;
    std::array<Vector, SAMPLES_PER_PIXEL> _blur;
    Vector _halfway;
};

}  // namespace packager
