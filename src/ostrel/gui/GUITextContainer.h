/// A GUI node that shows one text. Text nodes come from a pool and keep their last text from one use to the next.
#pragma once

#include "ostrel/gui/GUIContainer.h"
#include "platform/canvas/Filter.h"

namespace ostrel {

class OstrelTextField;
class SharedTextDescription;

/// Shows the localised text of its string id, else its default text, until code sets a text once.
class GUITextContainer : public GUIContainer {
public:
    explicit GUITextContainer(std::string assetId = {});
    ~GUITextContainer() override;

    /// Sets the node up from a text description of the structure, which it shares with the others made from it.
    void setProperties(std::shared_ptr<SharedTextDescription> description);
    /// Null before `setProperties`.
    const std::shared_ptr<SharedTextDescription>& description() const { return _description; }
    const std::string& stringID() const { return _stringID; }

    /// The id of the text that the node shows from the language files, which then must not be blank: nothing when its
    /// code names no id, or its description has a default text to show in its place.
    std::optional<std::string> shownTextId() const;
    OstrelTextField& textField() const;

    std::string text() const;
    /// The text's tags are expanded by the current interpreter.
    void setText(std::string_view text);
    /// The text that `setText` will likely be given, drawn ahead by the field (`OstrelTextField::expectText`).
    void expectText(std::string_view text);
    void give(std::string_view text, TextUse use) { use == TextUse::Show ? setText(text) : expectText(text); }

    void setColorTransform(const Xml& element);
    void clearColorTransform();
    /// Read at the textures' scale.
    void setFilters(const Xml& element);
    void setFilters(Filters filters);
    void clearFilters();

    /// Whether the pool has handed the node out.
    bool isUsed() const { return _isUsed; }
    void setIsUsed(bool used) { _isUsed = used; }

    /// The node itself.
    DisplayObjectPtr content() override;

    /// Makes the node free for its next use.
    void destroy() override;

protected:
    /// The localised text of the string id; empty when no language file holds it.
    virtual std::string updateContent() const;

    void added() override;
    void buildChildren(const std::vector<GUIEntry>& /*entries*/) override {}

private:
    std::shared_ptr<SharedTextDescription> _description;
    std::string _stringID;
    std::shared_ptr<OstrelTextField> _textField;
    bool _isUsed = false;
    bool _isSet = false;
    bool _hasArrived = false;
};

}  // namespace ostrel
