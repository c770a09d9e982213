#include "platform/canvas/Halo.h"

#include "platform/canvas/Lanes.h"
#include "platform/canvas/Pixel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace platform {
namespace {

using lanes::Doubles;
using lanes::Floats;
using lanes::Ints;
using lanes::Words;

/// Below it, a strength times a coverage of 255 is a whole number of 32 bits.
constexpr double MAX_STRENGTH_IN_LANES = 1 << 22;

class Halo {
public:
    explicit Halo(const DropShadowFilter& shadow)
        : _shadow(shadow), _inLanes(std::abs(shadow.strength) <= MAX_STRENGTH_IN_LANES) {
        const std::uint32_t tint =
            pixel::scale(shadow.color | pixel::OPAQUE_BLACK, pixel::channel(shadow.alpha * pixel::FULL));
        for (std::uint32_t strength = 0; strength < _tints.size(); ++strength) {
            _tints[strength] = pixel::scale(tint, strength);
        }
    }

    /// `blurred` is the object's blurred alpha at that pixel.
    [[nodiscard]] std::uint32_t over(std::uint32_t object, float blurred) const {
        // Outside, no halo reaches where nothing was blurred, nor shows through an opaque object.
        if (!_shadow.inner && (blurred == 0 || (!_shadow.knockout && pixel::alpha(object) == pixel::FULL))) {
            return _shadow.knockout ? 0 : object;
        }
        const double cover = _shadow.inner ? pixel::FULL - blurred : blurred;
        const std::uint32_t halo = _tints[pixel::channel(cover * _shadow.strength)];
        const std::uint32_t shown = _shadow.knockout ? 0 : object;
        if (_shadow.inner) {
            const std::uint32_t mixed =
                pixel::over(halo, shown == 0 ? 0 : pixel::unpremultiply(shown) | pixel::OPAQUE_BLACK);
            return pixel::scale(mixed, pixel::alpha(object));
        }
        return shown + pixel::scale(halo, pixel::FULL - pixel::alpha(object));
    }

    /// An outer halo under a row, a lane's worth of pixels at a time. Where nothing was blurred the tint is nothing,
    /// and an opaque pixel lets none of it through, so no pixel needs a test of its own.
    void under(std::span<std::uint32_t> line, const float* blurred) const {
        std::size_t x = 0;
        if (_inLanes) {
            for (; x + lanes::COUNT <= line.size(); x += lanes::COUNT) {
                const Words objects = lanes::load<Words>(&line[x]);
                const Floats blurredHere = lanes::load<Floats>(blurred + x);
                // Most of a text's pixels are clear of the halo or opaque, and keep what they show.
                if (!_shadow.knockout &&
                    (lanes::all(blurredHere == 0) ||
                     lanes::all(std::bit_cast<Ints>(objects >> pixel::ALPHA_SHIFT == pixel::FULL)))) {
                    continue;
                }
                const Doubles cover = __builtin_convertvector(blurredHere, Doubles);
                // pixel::channel, which also takes what lies below 0 to 0.
                Ints strength = __builtin_convertvector(cover * _shadow.strength + 0.5, Ints);
                strength &= ~(strength < 0);
                const Ints saturated = strength > static_cast<int>(pixel::FULL);
                strength = (strength & ~saturated) | (saturated & static_cast<int>(pixel::FULL));
                const Words halo{_tints[strength[0]], _tints[strength[1]], _tints[strength[2]], _tints[strength[3]]};
                const Words shown = _shadow.knockout ? Words{} : objects;
                lanes::store(&line[x], shown + lanes::scale(halo, pixel::FULL - (objects >> pixel::ALPHA_SHIFT)));
            }
        }
        for (; x < line.size(); ++x) line[x] = over(line[x], blurred[x]);
    }

private:
    const DropShadowFilter& _shadow;
    bool _inLanes;
    /// The tint at each strength.
    std::array<std::uint32_t, pixel::FULL + 1> _tints{};
};

}  // namespace

void composeHalo(const DropShadowFilter& shadow, const blur::Plane& cover, Bitmap& bitmap) {
    const Halo halo(shadow);
    if (shadow.inner) {
        for (int y = 0; y < bitmap.height(); ++y) {
            const auto line = bitmap.row(y);
            for (int x = 0; x < bitmap.width(); ++x) line[x] = halo.over(line[x], cover.at(x, y));
        }
        return;
    }
    // An outer halo shows only where the blur reached; a knockout leaves nothing elsewhere.
    const PixelRect& ink = cover.ink();
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto line = bitmap.row(y);
        if (y < ink.y || y >= ink.y + ink.height) {
            if (shadow.knockout) std::fill(line.begin(), line.end(), 0);
            continue;
        }
        if (shadow.knockout) {
            std::fill(line.begin(), line.begin() + ink.x, 0);
            std::fill(line.begin() + ink.x + ink.width, line.end(), 0);
        }
        halo.under(line.subspan(ink.x, ink.width), cover.row(y));
    }
}

}  // namespace platform
