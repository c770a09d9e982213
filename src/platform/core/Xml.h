/// An element of an XML document, with path queries.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A cheap handle that keeps its document alive; copies refer to the same element. A lookup that finds nothing gives
/// the null element, which is false and reads as empty, so that lookups can be chained.
class Xml {
public:
    Xml() = default;

    /// The root element. Throws an Error that names `source` and the line when the text is not well formed, or lies
    /// beyond the bounds of DocumentLimits.h, so that no walk over a document can exhaust the stack.
    static Xml parse(std::string_view text, std::string_view source = "XML");

    /// The root of a new document.
    static Xml create(std::string_view rootName);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const Xml& other) const { return _node == other._node; }

    /// The same for every handle on one element, and for no other element: a key for tables of elements.
    const void* identity() const { return _node; }

    std::string name() const;

    /// The element's own text and CDATA, without blanks around the former.
    std::string text() const;

    /// The first child node when it is text or CDATA, with its blanks.
    std::string leadingText() const;

    bool hasAttribute(std::string_view name) const;
    std::string attribute(std::string_view name, std::string_view fallback = {}) const;
    std::optional<std::string> findAttribute(std::string_view name) const;
    std::vector<std::pair<std::string, std::string>> attributes() const;

    Xml parent() const;
    Xml child(std::string_view name) const;

    /// Child elements, and elements at any depth, in document order; an empty name takes them all.
    std::vector<Xml> children(std::string_view name = {}) const;
    std::vector<Xml> descendants(std::string_view name = {}) const;

    /// The first child of that name whose attribute has that value. The way to look up an id that comes from outside.
    Xml childWith(std::string_view name, std::string_view attribute, std::string_view value) const;

    /// The elements that an XPath finds from here: "items/item[@kind='seed']".
    std::vector<Xml> select(const char* path) const;

    /// These throw an Error that gives `where()` when the thing is missing, or is no finite number.
    Xml requireChild(std::string_view name) const;
    /// The element itself, when it has that name. The way to refuse a document of another shape by its file's name.
    const Xml& requireName(std::string_view name) const;
    /// At least one child of that name; an empty name takes any element.
    std::vector<Xml> requireChildren(std::string_view name = {}) const;
    std::string requireAttribute(std::string_view name) const;
    double number(std::string_view attributeName) const;

    /// `fallback` stands for a missing or empty attribute only.
    double number(std::string_view attributeName, double fallback) const;

    /// The name given to `parse`, and that name with this element's line: "items.xml:12".
    std::string source() const;
    std::string where() const;
    /// The line of `where`, from 1; 0 when it is not known.
    int line() const;

    Xml append(std::string_view name);
    Xml appendCopy(const Xml& element);
    Xml& setAttribute(std::string_view name, std::string_view value);
    Xml& setAttribute(std::string_view name, double value);
    Xml& setText(std::string_view text);

    /// Takes a child out of the tree. Handles on it and below it must not be used afterwards.
    void remove(const Xml& element);

    /// A deep copy that is the root of its own document.
    Xml copy() const;

    std::string toString(bool indented = true) const;

private:
    struct Document;

    Xml(std::shared_ptr<Document> document, void* node) : _document(std::move(document)), _node(node) {}

    std::shared_ptr<Document> _document;
    void* _node = nullptr;
};

}  // namespace platform
