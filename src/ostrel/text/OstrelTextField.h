/// A text of the GPU display list: fitted to its box, drawn once into a texture, and again only after a change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/canvas/ColorTransform.h"
#include "platform/canvas/Filter.h"
#include "platform/display/Sprite.h"

namespace platform {
class Image;
}

namespace ostrel {

struct TextDescription;
class SharedTextDescription;

/// The texture holds `Constants::GameRatio` pixels per design unit, so the owner scales the field by the inverse.
class OstrelTextField : public Sprite {
public:
    /// The texture is twice this many pixels wider and taller than the box.
    static constexpr int BITMAP_OFFSET = 2;

    /// The fields made from one description share it: a change that one of their setters makes is read by all of
    /// them at their next draw. Throws for a null one.
    explicit OstrelTextField(std::shared_ptr<SharedTextDescription> description, std::string text = {});

    const std::string& text() const { return _text; }
    void setText(std::string text);

    /// These change the box, in design units, and not the scale.
    void setWidth(double width) override;
    void setHeight(double height) override;

    std::string fontName() const;
    void setFontName(std::string_view name) { describe("font", name); }
    double fontSize() const;
    void setFontSize(double size);
    bool bold() const;
    void setBold(bool on) { describeFlag("bold", on); }
    bool italic() const;
    void setItalic(bool on) { describeFlag("italic", on); }
    bool underline() const;
    void setUnderline(bool on) { describeFlag("underline", on); }
    bool kerning() const;
    void setKerning(bool on) { describeFlag("kerning", on); }
    /// 0xRRGGBB.
    std::uint32_t color() const;
    void setColor(std::uint32_t color);
    std::string hAlign() const;
    /// Throws for anything but "left", "center" and "right".
    void setHAlign(std::string_view align);

    /// The drawing does not read it.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool on);
    const Filters& nativeFilters() const { return _filters; }
    void setNativeFilters(Filters filters);
    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform);

    void render(Painter& painter, const Placement& placement) override;
    /// Draws the text now if the next render would have to, so that the render finds it done. When that fails, the
    /// render tries again and fails there as it would have.
    void drawAhead();
    /// The text that the field will likely be given next, drawn by the next `drawAhead` without being shown: the draw
    /// after a `setText` of that very text takes the picture, unless the field's look has changed in between.
    void expectText(std::string text);
    /// The characters that the next `drawAhead` would lay out: of its text, unless that is drawn, and of the expected
    /// one.
    std::size_t charactersAhead() const;
    /// Whether its picture shows its text as it stands, so that the next render draws none.
    bool isDrawn() const { return !_mustRedraw; }
    /// Releases the texture; the next render draws the text again.
    void dispose() override;

protected:
    /// The GPU context has been rebuilt.
    virtual void onRestore() { markForRedraw(); }
    bool changesOnRender() const override { return _mustRedraw; }

private:
    void describe(std::string_view key, std::string_view value);
    void describeFlag(std::string_view key, bool on) { describe(key, on ? "true" : "false"); }
    /// As it stands since the last change; held by a draw that a change during it must not pull away.
    std::shared_ptr<const TextDescription> description() const;
    void redraw();
    void markForRedraw();
    /// The part of the text's box where ink may lie, and the whole box seen from it.
    struct Drawing {
        Bitmap picture;
        PixelRect box;
    };
    Drawing drawText(const TextDescription& description, const std::string& text) const;
    void show(const Drawing& drawing, Point position);
    /// Of `expectText`: the picture, once drawn, and the reading of the description that it was drawn from.
    struct Expected {
        std::string text;
        std::shared_ptr<const TextDescription> read;
        std::optional<Drawing> drawing;
    };
    void drawExpected();

    std::shared_ptr<SharedTextDescription> _description;
    std::string _text;
    Filters _filters;
    ColorTransform _colorTransform;
    std::shared_ptr<Image> _image;
    /// Boxed: of some 2,000 fields, only those of a popup being built ahead expect a text.
    std::unique_ptr<Expected> _expected;
    bool _autoScale = false;
    bool _mustRedraw = true;
};

}  // namespace ostrel
