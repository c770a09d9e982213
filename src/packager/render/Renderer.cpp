/*
 * Draws a scene into a picture with 4 by 4 samples for each pixel. The public functions choose the
 * camera, the picture's size and the treatment of the ground. The renderer then works in two
 * passes: first each triangle that faces the viewer enters its number into the samples where it is
 * nearest, and afterwards each pixel lights its samples and averages them. The second pass needs
 * the finished sample buffer, because outlines compare a sample with its neighbours. Samples
 * without a surface show the shadow on the ground instead.
 */
#include "packager/render/Renderer.h"

#include <vector>

#include "packager/render/Daylight.h"
#include "packager/render/Raster.h"

namespace packager {
namespace {

constexpr Vector SHADOW_COLOUR{0.05F, 0.14F, 0.16F};
/// Fainter shadows are dropped: they would only make sprites larger to draw.
constexpr float FAINTEST_SHADOW = 0.045F;
constexpr float OUTLINE_TONE = 0.76F;
/// In samples.
constexpr int OUTLINE_WIDTH = 3;
/// What lies this many pixels behind a surface gives it an outline.
constexpr float OUTLINE_GAP = 2.2F;

/// In model units: what is lower belongs to the ground, which has no outline and is cut to its tile.
constexpr float GROUND_HEIGHT = 2.5F;
/// One pixel of the smallest texture tier.
constexpr float TILE_OVERLAP = 3.5F;
/// Room around a sprite in which its shadow fades out, in pixels.
constexpr int SHADOW_MARGIN = 8;
constexpr float PORTRAIT_FILL = 0.94F;
// At 2.5 the shadow keeps its full strength out to 0.6 of the way to the border, as 2.5 * (1 -
// 0.6) = 1, and fades to nothing from there.
constexpr float PORTRAIT_SHADOW_FALLOFF = 2.5F;

/// A translucent surface covers that share of a pixel's samples, in this order.
constexpr std::array<float, SAMPLES_PER_PIXEL> COVER_ORDER{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// Shadow lets the full shadow fall on open ground, ContactShadow leaves out the sun's part, and
// OneTile cuts the ground and its shadow to one tile.
enum class Ground { Shadow, ContactShadow, OneTile };

/// The size and the camera of a picture, in pixels.
struct Frame {
    View camera;
    int width = 0;
    int height = 0;
};

int sampleInPixel(int x, int y) {
    // Numbers the samples of a pixel row by row from 0 to 15: x = 5, y = 2 gives 2 * 4 + 1 = 9.
    return y % SUPERSAMPLING * SUPERSAMPLING + x % SUPERSAMPLING;
}

Vector dropAlong(Vector point, Vector direction) {
    // Slides the point along the direction until z is 0. The direction must not be level, or this
    // divides by 0.
    return point - direction * (point.z / direction.z);
}

/// How far a point of the ground lies outside the tile around the origin.
float beyondTile(Vector point) {
    // Negative inside the tile, and 0 on its border.
    return std::max(std::abs(point.x), std::abs(point.y)) - TILE_SIDE / 2;
}

// One object draws one picture. The sample buffer is shared by all objects of a thread, so a
// second one must not be set up before the first has finished drawing.
class Renderer {
public:
    Renderer(const Scene& scene, const Frame& frame, Ground ground)
        : _scene(scene),
          _frame(frame),
          _ground(ground),
          _light(scene, 1 / frame.camera.scale),
          _view(frame.camera),
          _width(frame.width * SUPERSAMPLING),
          _height(frame.height * SUPERSAMPLING) {
        // Resets every sample to "no surface" but keeps the memory that earlier pictures reserved.
        _samples.assign(static_cast<std::size_t>(_width) * _height, {});
        _view.scale *= SUPERSAMPLING;
        // Samples lie on whole coordinates, half a sample inside their pixel's border. An origin
        // at pixel 10 moves to 39.5, just before sample 40, the first of that pixel.
        _view.originX = _view.originX * SUPERSAMPLING - 0.5F;
        _view.originY = _view.originY * SUPERSAMPLING - 0.5F;
    }

    Picture render() {
        for (const Triangle& triangle : _scene.triangles) {
            // Triangles turned away from the viewer are skipped and get no face number.
            if (triangle.facing.dot(_view.near) > 0) rasterise(triangle);
        }
        Picture picture = Picture::blank(_frame.width, _frame.height);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) picture.at(x, y) = pixel(x, y);
        }
        return picture;
    }

private:
    struct Sample {
        float nearness = std::numeric_limits<float>::lowest();
        // An index into _faces; -1 means that no surface covers the sample.
        int face = -1;
    };

    struct Face {
        const Triangle* triangle;
        ProjectedTriangle projected;
    };

    void rasterise(const Triangle& triangle) {
        const auto face = static_cast<int>(_faces.size());
        _faces.push_back({&triangle, {triangle, _view}});
        // An alpha of 0.5 gives 8, so the 8 samples with places 0 to 7 are covered. An alpha of 1
        // gives 16 and covers them all. Surfaces of equal alpha claim the same samples, so the
        // nearer one hides the other where they overlap.
        const float cover = _scene.materials[triangle.material].alpha * SAMPLES_PER_PIXEL;
        _faces.back().projected.scan(_width, _height, [&](int x, int y, float nearness) {
            Sample& sample = _samples[y * _width + x];
            // Of two surfaces that are equally near, the one drawn first stays.
            if (nearness > sample.nearness && COVER_ORDER[sampleInPixel(x, y)] < cover) sample = {nearness, face};
        });
    }

    std::uint32_t pixel(int column, int row) const {
        Vector colour;
        float alpha = 0;
        float shadow = 0;
        const float fade = shadowStrength(column, row);
        for (int y = row * SUPERSAMPLING; y < (row + 1) * SUPERSAMPLING; ++y) {
            for (int x = column * SUPERSAMPLING; x < (column + 1) * SUPERSAMPLING; ++x) {
                const Sample& sample = _samples[y * _width + x];
                // Without a surface any nearness would do: the point is later dropped along the
                // line of sight, which leads to the same spot on the ground.
                const Vector position = _view.unproject(
                    {static_cast<float>(x), static_cast<float>(y), sample.face < 0 ? 0 : sample.nearness});
                // What is cut off counts as bare ground, so it can still show a shadow.
                if (sample.face >= 0 && !isCutOff(position)) {
                    colour = colour + surface(sample, position, x, y);
                    alpha += 1;
                } else if (fade > 0) {
                    // The threshold is taken off each sample, but negative sums are cut only after
                    // the loop. A pixel with few shaded samples can therefore drop out entirely,
                    // while 16 samples at 0.38 leave 16 * 0.335 = 5.36.
                    shadow += groundShadow(dropAlong(position, _view.near), sampleInPixel(x, y)) - FAINTEST_SHADOW;
                }
            }
        }
        shadow = std::max(0.F, shadow) * fade;
        colour = colour + SHADOW_COLOUR * shadow;
        alpha += shadow;
        const auto level = [&](float sum) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for each pixel
            return static_cast<std::uint32_t>(std::clamp(sum, 0.F, alpha) * 255 / SAMPLES_PER_PIXEL + 0.5F);
        };
        return level(alpha) << 24 | level(colour.x) << 16 | level(colour.y) << 8 | level(colour.z);
    }

    /// The shadow on the ground fades out before the picture's border can cut it.
    float shadowStrength(int column, int row) const {
        // Also saves the look-ups: with a strength of 0, pixel() does not ask for the ground's
        // shadow.
        if (!_light.hasShadows()) return 0;
        const auto toSide = static_cast<float>(std::min(column, _frame.width - 1 - column));
        const auto toEnd = static_cast<float>(std::min(row, _frame.height - 1 - row));
        // A pixel on the border has a distance of 0 and no shadow, one 4 pixels inside has half of
        // it, and from 8 pixels on it is full.
        if (_ground != Ground::ContactShadow) return std::min(1.F, std::min(toSide, toEnd) / SHADOW_MARGIN);
        // Both values are near 0 in the middle and 1 at the border, so the fading follows an
        // ellipse that fits the picture.
        const float across = 1 - 2 * toSide / static_cast<float>(_frame.width);
        const float along = 1 - 2 * toEnd / static_cast<float>(_frame.height);
        return std::clamp(PORTRAIT_SHADOW_FALLOFF * (1 - std::hypot(across, along)), 0.F, 1.F);
    }

    bool isCutOff(Vector position) const {
        // The point is dropped along the line of sight, so the cut follows the tile's outline as
        // seen in the picture. Anything higher than the ground may reach beyond it.
        return _ground == Ground::OneTile && position.z <= GROUND_HEIGHT &&
               beyondTile(dropAlong(position, _view.near)) > TILE_OVERLAP;
    }

    float groundShadow(Vector position, int sample) const {
        // Shadows end exactly at the tile's border, without the overlap that surfaces get.
        if (_ground == Ground::OneTile && beyondTile(position) > 0) return 0;
        return _light.groundShadow(position, sample, _ground != Ground::ContactShadow);
    }

    Vector surface(const Sample& sample, Vector position, int x, int y) const {
        const auto& [triangle, projected] = _faces[sample.face];
        const auto& [a, b, c] = triangle->corners;
        const Vector weights = projected.weights(static_cast<float>(x), static_cast<float>(y));
        // Blending the corners' normals makes a curved surface look smooth; the blend is shorter
        // than 1 and has to be normalised again.
        const Vector normal = (a.normal * weights.x + b.normal * weights.y + c.normal * weights.z).normalised();
        const Material& material = _scene.materials[triangle->material];
        const Vector colour = _light.shade(material, position, normal, sampleInPixel(x, y));
        // The cheap tests come first, since isOnEdge looks at up to four other samples.
        const bool outlined = position.z > GROUND_HEIGHT && material.castsShadow() && isOnEdge(sample, x, y);
        return outlined ? colour * OUTLINE_TONE : colour;
    }

    /// Whether the surface ends close to the sample, with something else well behind its plane.
    bool isOnEdge(const Sample& sample, int x, int y) const {
        const Vector facing = _faces[sample.face].triangle->facing;
        const auto endsAt = [&](int dx, int dy) {
            // The picture's border is not an edge of the surface.
            if (x + dx < 0 || y + dy < 0 || x + dx >= _width || y + dy >= _height) return false;
            const Sample& other = _samples[(y + dy) * _width + x + dx];
            if (other.face == sample.face) return false;
            if (other.face < 0) return true;
            // The way from this sample's point to the other's, in model units: across the picture
            // by the scale in samples, then towards the viewer by the difference in nearness.
            const Vector step =
                (_view.right * static_cast<float>(dx) + _view.down * static_cast<float>(dy)) * (1 / _view.scale) +
                _view.near * (other.nearness - sample.nearness);
            // The product with the facing is the distance from this triangle's plane, negative
            // behind it, and the camera's scale turns it into pixels. Neighbours in the same plane
            // give about 0, so no line appears between the triangles of a flat wall, and of two
            // overlapping surfaces the front one gets the outline.
            return step.dot(facing) * _frame.camera.scale < -OUTLINE_GAP;
        };
        return endsAt(OUTLINE_WIDTH, 0) || endsAt(-OUTLINE_WIDTH, 0) || endsAt(0, OUTLINE_WIDTH) ||
               endsAt(0, -OUTLINE_WIDTH);
    }

    const Scene& _scene;
    Frame _frame;
    Ground _ground;
    Daylight _light;
    /// The camera, in samples.
    View _view;
    // The picture's size in samples, four times that in pixels.
    int _width;
    int _height;
    std::deque<Face> _faces;
    /// Kept from one picture to the next: fresh memory costs as much as the drawing.
    static inline thread_local std::vector<Sample> _samples;
};

// The box of the projected corners is enough, as a triangle never reaches beyond them. For shadows
// each corner is also dropped to the ground along the sunlight.
Extent extentOf(const Scene& scene, const View& camera, bool withShadow) {
    const Vector sun = Daylight::sun();
    Extent extent;
    for (const Triangle& triangle : scene.triangles) {
        for (const Vertex& corner : triangle.corners) {
            extent.include(camera.project(corner.position));
            if (withShadow && scene.materials[triangle.material].castsShadow()) {
                extent.include(camera.project(dropAlong(corner.position, sun)));
            }
        }
    }
    return extent;
}

Picture renderForMap(const Scene& scene, float zoom, Ground ground) {
    View camera = View::isometric();
    camera.scale *= zoom * static_cast<float>(PIXELS_PER_UNIT);
    const Extent extent = extentOf(scene, camera, true);
    // Without triangles there is no extent to derive a size from, so a single blank pixel is
    // returned.
    if (extent.isEmpty()) return Picture::blank(1, 1);

    const float margin = SHADOW_MARGIN;
    // Rounding up puts the model's origin on a whole pixel, so the pivot below is exact. With a
    // left side at -20.3 and a margin of 8 the origin goes to 29.
    camera.originX = std::ceil(margin - extent.left);
    camera.originY = std::ceil(margin - extent.top);
    const Frame frame{camera, static_cast<int>(camera.originX + extent.right + margin + 1),
                      static_cast<int>(camera.originY + extent.bottom + margin + 1)};
    Picture picture = Renderer(scene, frame, ground).render();
    picture.pivotX = static_cast<int>(camera.originX);
    picture.pivotY = static_cast<int>(camera.originY);
    return picture.trimmed();
}

/// `focus` is the point of the map's view, in design units, that goes in the middle.
Picture renderCentred(const Scene& scene, int width, int height, float pixelsPerUnit, Vector focus) {
    View camera = View::isometric();
    camera.scale *= pixelsPerUnit;
    // Moves the origin so that the focus lands in the middle: the origin plus the scaled focus is
    // half the width.
    camera.originX = static_cast<float>(width) / 2 - focus.x * pixelsPerUnit;
    camera.originY = static_cast<float>(height) / 2 - focus.y * pixelsPerUnit;
    Picture picture = Renderer(scene, {camera, width, height}, Ground::ContactShadow).render();
    picture.pivotX = width / 2;
    picture.pivotY = height / 2;
    return picture;
}

}  // namespace

Picture renderSprite(const Scene& scene, float zoom) {
    return renderForMap(scene, zoom, Ground::Shadow);
}

Picture renderTile(const Scene& scene) {
    return renderForMap(scene, 1, Ground::OneTile);
}

Picture renderPortrait(const Scene& scene, int width, int height) {
    // Measured without the shadow, so that the model alone decides the scale; the shadow fades out
    // within the picture.
    const Extent extent = extentOf(scene, View::isometric(), false);
    if (extent.isEmpty()) return Picture::blank(width, height);
    // The tighter side decides. An extent of 100 by 50 in a picture of 200 by 200 gives min(2, 4)
    // = 2, and the fill of 0.94 makes the model 188 pixels wide.
    const float fit =
        std::min(static_cast<float>(width) / extent.width(), static_cast<float>(height) / extent.height());
    return renderCentred(scene, width, height, fit * PORTRAIT_FILL,
                         {(extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2});
}

Picture renderPhoto(const Scene& scene, int width, int height) {
    // The scale depends on the picture's width alone: one tile spans it, with the model's origin
    // in the middle. Models of different sizes thus keep their proportions, and a large one may be
    // cut by the border.
    return renderCentred(scene, width, height, static_cast<float>(width) / TILE_WIDTH, {});
}

}  // namespace packager
