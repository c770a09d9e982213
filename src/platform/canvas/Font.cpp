#include "platform/canvas/Font.h"

#include "platform/core/Error.h"
#include "platform/core/HashIndex.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_GLYPH_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr double UNITS_PER_PIXEL = 64;
constexpr double FIXED_ONE = 65536;
constexpr double MAX_EM_PIXELS = 2048;
constexpr std::size_t CACHE_BUDGET_BYTES = 4 << 20;
/// The room of the outline that glyphs are rendered from, at the least; it grows for a glyph with more.
constexpr int SCRATCH_POINTS = 256;
constexpr int SCRATCH_CONTOURS = 32;
/// A text is mostly shaped several times in a row while it is fitted to its box.
constexpr std::size_t RECENT_SHAPINGS = 8;

FT_Pos toUnits(double pixels) {
    return std::lround(pixels * UNITS_PER_PIXEL);
}

FT_Fixed toFixed(double value) {
    return std::lround(value * FIXED_ONE);
}

/// Leaves the glyph's outline, in place and at size, in the face's slot.
bool loadOutline(FT_Face face, const GlyphRequest& request) {
    const double size = request.b == 0 ? std::abs(request.d) : std::hypot(request.c, request.d);
    if (!(size >= 1 && size <= MAX_EM_PIXELS && std::hypot(request.a, request.b, request.c) <= MAX_EM_PIXELS)) {
        return false;
    }
    const FT_Int32 hinting = request.b == 0 ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    if (FT_Set_Char_Size(face, 0, toUnits(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, request.id, hinting | FT_LOAD_NO_BITMAP) != 0) {
        return false;
    }
    FT_Outline& outline = face->glyph->outline;
    if (request.extraWeight != 0) {
        FT_Outline_EmboldenXY(&outline, toUnits(request.extraWeight), toUnits(request.extraWeight / 2));
    }
    // FreeType's y runs upwards.
    const FT_Matrix matrix{toFixed(request.a / size), toFixed(-request.c / size), toFixed(-request.b / size),
                           toFixed(request.d / size)};
    FT_Outline_Transform(&outline, &matrix);
    return true;
}

/// An outline kept for the other places of its glyph within a pixel, in one block: the counts of its points and
/// contours and its flags, its points in 26.6 units as 32-bit numbers (half of what FreeType's own copy takes), the
/// contours' ends, and the points' tags four to a word. Empty when the glyph could not be loaded.
class KeptOutline {
public:
    KeptOutline() = default;

    /// Empty when a point lies beyond what 32 bits hold, which no glyph within the largest size reaches.
    explicit KeptOutline(const FT_Outline& outline) {
        const auto points = static_cast<std::size_t>(outline.n_points);
        const auto contours = static_cast<std::size_t>(outline.n_contours);
        _words.resize(HEADER + 2 * points + contours + (points + 3) / 4);
        _words[0] = outline.n_points;
        _words[1] = outline.n_contours;
        _words[2] = outline.flags & ~FT_OUTLINE_OWNER;
        for (std::size_t i = 0; i < points; ++i) {
            const FT_Vector& point = outline.points[i];
            if (!std::in_range<std::int32_t>(point.x) || !std::in_range<std::int32_t>(point.y)) {
                _words = {};
                return;
            }
            _words[HEADER + 2 * i] = static_cast<std::int32_t>(point.x);
            _words[HEADER + 2 * i + 1] = static_cast<std::int32_t>(point.y);
        }
        std::copy_n(outline.contours, contours, _words.begin() + static_cast<std::ptrdiff_t>(HEADER + 2 * points));
        std::memcpy(_words.data() + HEADER + 2 * points + contours, outline.tags, points);
    }

    bool empty() const { return _words.empty(); }
    int pointCount() const { return empty() ? 0 : _words[0]; }
    int contourCount() const { return empty() ? 0 : _words[1]; }
    std::size_t bytes() const { return _words.capacity() * sizeof(std::int32_t); }

    /// Into an outline whose arrays hold at least as many points and contours; it keeps its own ownership.
    void copyTo(FT_Outline& into) const {
        const auto points = static_cast<std::size_t>(pointCount());
        const auto contours = static_cast<std::size_t>(contourCount());
        into.n_points = static_cast<short>(points);
        into.n_contours = static_cast<short>(contours);
        into.flags = _words[2] | (into.flags & FT_OUTLINE_OWNER);
        for (std::size_t i = 0; i < points; ++i) into.points[i] = {_words[HEADER + 2 * i], _words[HEADER + 2 * i + 1]};
        const auto ends = _words.begin() + static_cast<std::ptrdiff_t>(HEADER + 2 * points);
        std::transform(ends, ends + static_cast<std::ptrdiff_t>(contours), into.contours,
                       [](std::int32_t end) { return static_cast<short>(end); });
        std::memcpy(into.tags, _words.data() + HEADER + 2 * points + contours, points);
    }

private:
    static constexpr std::size_t HEADER = 3;

    std::vector<std::int32_t> _words;
};

/// The outline that `loadOutline` leaves, kept, or an empty one.
KeptOutline keepOutline(FT_Face face, const GlyphRequest& request) {
    return loadOutline(face, request) ? KeptOutline(face->glyph->outline) : KeptOutline();
}

/// Renders the outline moved by `shiftX` pixels, as the face's own slot would; the outline is left as it was.
GlyphImage rasterize(FT_Glyph outline, double shiftX) {
    FT_Glyph picture = outline;
    FT_Vector origin{toUnits(shiftX), 0};
    if (!outline || FT_Glyph_To_Bitmap(&picture, FT_RENDER_MODE_NORMAL, &origin, 0) != 0) return {};
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(picture);
    const FT_Bitmap& source = rendered->bitmap;
    GlyphImage image{rendered->left, -rendered->top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    image.coverage.reserve(static_cast<std::size_t>(source.width) * source.rows);
    for (std::ptrdiff_t y = 0; y < image.height; ++y) {
        const unsigned char* line = source.buffer + y * source.pitch;
        image.coverage.insert(image.coverage.end(), line, line + image.width);
    }
    FT_Done_Glyph(picture);
    return image;
}

/// Mixed in all its bits, as the glyph caches' index needs.
struct RequestHash {
    std::size_t operator()(const GlyphRequest& request) const noexcept {
        std::uint64_t hash = request.id;
        for (const double value : {request.a, request.b, request.c, request.d, request.extraWeight, request.shiftX}) {
            // Adding 0 makes -0 into 0, which compares equal to it.
            hash = (hash ^ std::bit_cast<std::uint64_t>(value + 0.0)) * 0x9E3779B97F4A7C15ULL;
            hash ^= hash >> 29;
        }
        return static_cast<std::size_t>(hash);
    }
};

hb_feature_t feature(hb_tag_t tag, bool on) {
    return {tag, on ? 1U : 0U, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

}  // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        forget();
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        if (scratch) FT_Done_Glyph(scratch);
        FT_Done_FreeType(library);
    }

    /// A glyph of FreeType's that holds `outline`, to be rendered; it is overwritten by the next call.
    FT_Glyph glyphOf(const KeptOutline& outline) {
        if (!scratch || scratchPoints < outline.pointCount() || scratchContours < outline.contourCount()) {
            if (scratch) FT_Done_Glyph(std::exchange(scratch, nullptr));
            scratchPoints = std::max(outline.pointCount(), SCRATCH_POINTS);
            scratchContours = std::max(outline.contourCount(), SCRATCH_CONTOURS);
            if (FT_New_Glyph(library, FT_GLYPH_FORMAT_OUTLINE, &scratch) != 0) return nullptr;
            if (FT_Outline_New(library, static_cast<FT_UInt>(scratchPoints), scratchContours,
                               &reinterpret_cast<FT_OutlineGlyph>(scratch)->outline) != 0) {
                FT_Done_Glyph(std::exchange(scratch, nullptr));
                return nullptr;
            }
        }
        outline.copyTo(reinterpret_cast<FT_OutlineGlyph>(scratch)->outline);
        return scratch;
    }

    /// Drops every picture and outline kept.
    void forget() {
        loaded.clear();
        loadedIndex.clear();
        pictures.clear();
        pictureIndex.clear();
        cachedBytes = 0;
    }

    /// The entry of `request` in `entries`, or a new one at the end.
    template <class Entries>
    static std::pair<std::size_t, bool> findOrAdd(Entries& entries, HashIndex<>& index, const GlyphRequest& request) {
        const std::uint64_t hash = RequestHash{}(request);
        if (const auto place = index.find(hash, [&](std::size_t at) { return entries[at].first == request; })) {
            return {*place, false};
        }
        entries.emplace_back(request, typename Entries::value_type::second_type{});
        index.insert(hash, entries.size() - 1);
        return {entries.size() - 1, true};
    }

    std::string bytes;
    FT_Library library = nullptr;
    /// Ends with its library.
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    /// The glyph caches are indexed by hash: a popup's texts look up hundreds of glyphs in caches that no recent frame
    /// has touched, where a tree would miss the memory cache at each level and a node-based table two or three times.
    std::vector<std::pair<GlyphRequest, GlyphImage>> pictures;
    HashIndex<> pictureIndex;
    struct Shaping {
        std::u32string text;
        bool kerning = false;
        std::vector<ShapedGlyph> glyphs;
    };
    /// The last shapings, the oldest replaced first.
    std::array<Shaping, RECENT_SHAPINGS> shapings;
    std::size_t nextShaping = 0;
    /// By request with no shift: the positions of a glyph within its pixel share one loading and hinting.
    std::vector<std::pair<GlyphRequest, KeptOutline>> loaded;
    HashIndex<> loadedIndex;
    std::size_t cachedBytes = 0;
    /// What `glyphOf` renders from, with room for so many points and contours.
    FT_Glyph scratch = nullptr;
    int scratchPoints = 0;
    int scratchContours = 0;
};

Font::Font(std::string bytes, std::string_view name) : _face(std::make_unique<Face>()) {
    _face->bytes = std::move(bytes);
    const std::string& data = _face->bytes;
    if (FT_Init_FreeType(&_face->library) != 0 ||
        FT_New_Memory_Face(_face->library, reinterpret_cast<const FT_Byte*>(data.data()), std::ssize(data), 0,
                           &_face->outlines) != 0 ||
        !FT_IS_SCALABLE(_face->outlines) || !FT_IS_SFNT(_face->outlines)) {
        throw Error("The font {} is not an OpenType or TrueType file", name);
    }
    hb_blob_t* blob = hb_blob_create(data.data(), data.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    _face->shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(blob);

    const FT_FaceRec& face = *_face->outlines;
    const double em = face.units_per_EM;
    _metrics = {face.ascender / em, -face.descender / em, -face.underline_position / em, face.underline_thickness / em};
}

Font::~Font() = default;

bool Font::bold() const {
    return (_face->outlines->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

bool Font::italic() const {
    return (_face->outlines->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text, bool kerning) const {
    const auto recent = std::ranges::find_if(_face->shapings, [&](const Face::Shaping& shaping) {
        return shaping.kerning == kerning && shaping.text == text;
    });
    if (recent != _face->shapings.end()) return recent->glyphs;
    Face::Shaping& shaping = _face->shapings[_face->nextShaping];
    _face->nextShaping = (_face->nextShaping + 1) % RECENT_SHAPINGS;
    shaping = {std::u32string(text), kerning, shapeAnew(text, kerning)};
    return shaping.glyphs;
}

std::vector<ShapedGlyph> Font::shapeAnew(std::u32string_view text, bool kerning) const {
    hb_buffer_t* buffer = _face->buffer;
    const int length = static_cast<int>(text.size());
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // A fixed language keeps the machine's locale out of the result.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    const std::array features{feature(HB_TAG('k', 'e', 'r', 'n'), kerning), feature(HB_TAG('l', 'i', 'g', 'a'), false),
                              feature(HB_TAG('c', 'l', 'i', 'g'), false)};
    hb_shape(_face->shaper, buffer, features.data(), features.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const double em = _face->outlines->units_per_EM;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance / em,
                     positions[i].x_offset / em, -positions[i].y_offset / em};
    }
    return glyphs;
}

const GlyphImage& Font::glyph(const GlyphRequest& request) const {
    if (_face->cachedBytes > CACHE_BUDGET_BYTES) _face->forget();
    const auto [picture, isNew] = Face::findOrAdd(_face->pictures, _face->pictureIndex, request);
    if (isNew) {
        GlyphRequest unshifted = request;
        unshifted.shiftX = 0;
        const auto [outline, isNewOutline] = Face::findOrAdd(_face->loaded, _face->loadedIndex, unshifted);
        KeptOutline& kept = _face->loaded[outline].second;
        if (isNewOutline) {
            kept = keepOutline(_face->outlines, request);
            _face->cachedBytes += kept.bytes();
        }
        GlyphImage& image = _face->pictures[picture].second;
        image = kept.empty() ? GlyphImage{} : rasterize(_face->glyphOf(kept), request.shiftX);
        _face->cachedBytes += sizeof(_face->pictures[picture]) + image.coverage.size();
    }
    return _face->pictures[picture].second;
}

}  // namespace platform
