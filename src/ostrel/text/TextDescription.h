/// What the `<datas>` element of a `<txtfield>` says. A key that is absent or unreadable takes its default.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ostrel/Namespace.h"
#include "platform/canvas/TextField.h"
#include "platform/core/Xml.h"

namespace ostrel {

struct TextDescription {
    static constexpr double DEFAULT_SIZE = 24;
    static constexpr double MAX_SIZE = 1024;

    /// Each key from the text of its first child.
    explicit TextDescription(const Xml& datas);

    /// Reads `value` as the text of the key's child would be read. A key that no description reads changes nothing.
    void set(std::string_view key, std::string_view value);

    /// A native field in that box and format, not fitted yet.
    std::shared_ptr<native::TextField> createField(const std::string& text) const;

    std::string name;
    /// The text code, whose pieces are separated by "$".
    std::string code;
    /// In design units.
    Point position;
    int width = 0;
    int height = 0;
    TextFormat format;
    std::string antiAliasType;
    GlyphEdges edges;
    bool wordWrap = false;
    bool multiline = false;

private:
    void set(std::size_t key, std::string_view value);
};

/// One `<txtfield>` of the structure, read once, for every text field made from it. A change that one of them makes is
/// read by all of them at their next draw.
class SharedTextDescription {
public:
    /// `datas` is the `<txtfield>`'s `<datas>`.
    explicit SharedTextDescription(const Xml& datas);

    /// As it stands; a change makes a new one, so that a draw that holds this one keeps it whole.
    const std::shared_ptr<const TextDescription>& current() const { return _current; }
    void set(std::string_view key, std::string_view value);

    /// Shown while the language files give no text for the code.
    const std::string& defaultText() const { return _defaultText; }
    /// A text of the length that the box was made for; empty when the description gives none.
    const std::string& sample() const { return _sample; }

private:
    std::shared_ptr<const TextDescription> _current;
    std::string _defaultText;
    std::string _sample;
};

}  // namespace ostrel
