#include "platform/core/Xml.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/Convert.h"
#include "platform/core/DocumentLimits.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace platform {

struct Xml::Document {
    pugi::xml_document tree;
    std::string source = "XML";
    std::vector<std::ptrdiff_t> lineEnds;

    std::string place(std::ptrdiff_t offset) const {
        if (offset < 0) return source;
        return fmt::format("{}:{}", source, lineOf(offset));
    }

    int lineOf(std::ptrdiff_t offset) const {
        return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    }
};

namespace {

/// An element keeps the text that it starts with as its own value, which saves a node for each of most elements.
constexpr unsigned PARSE_OPTIONS = pugi::parse_default | pugi::parse_embed_pcdata;

pugi::xml_node nodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

bool isElement(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && (name.empty() || name == node.name());
}

pugi::xml_attribute attributeOf(pugi::xml_node node, std::string_view name) {
    for (const auto attribute : node.attributes()) {
        if (name == attribute.name()) return attribute;
    }
    return {};
}

/// The first element, in document order, that lies deeper than the bound; the null node when none does.
pugi::xml_node firstTooDeep(const pugi::xml_document& tree) {
    int depth = 1;
    for (pugi::xml_node node = tree.first_child(); node;) {
        if (depth > MAX_DOCUMENT_DEPTH && node.type() == pugi::node_element) return node;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        for (; node && !node.next_sibling(); --depth) node = node.parent();
        if (node) node = node.next_sibling();
    }
    return {};
}

}  // namespace

Xml Xml::parse(std::string_view text, std::string_view source) {
    requireDocumentSize(text, source);
    auto document = std::make_shared<Document>();
    document->source = source;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
        document->lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }
    const auto result = document->tree.load_buffer(text.data(), text.size(), PARSE_OPTIONS, pugi::encoding_utf8);
    if (!result) throw Error("{}: not well-formed XML: {}", document->place(result.offset), result.description());
    if (const auto tooDeep = firstTooDeep(document->tree)) {
        throw Error("{}: <{}> lies deeper than {} elements", document->place(tooDeep.offset_debug()), tooDeep.name(),
                    MAX_DOCUMENT_DEPTH);
    }
    return {document, document->tree.document_element().internal_object()};
}

Xml Xml::create(std::string_view rootName) {
    auto document = std::make_shared<Document>();
    return {document, document->tree.append_child(std::string(rootName).c_str()).internal_object()};
}

std::string Xml::name() const {
    return nodeOf(_node).name();
}

std::string Xml::text() const {
    std::string text(trim(nodeOf(_node).value()));
    for (const auto node : nodeOf(_node).children()) {
        if (node.type() == pugi::node_pcdata) text += trim(node.value());
        if (node.type() == pugi::node_cdata) text += node.value();
    }
    return text;
}

std::string Xml::leadingText() const {
    const auto node = nodeOf(_node);
    return *node.value() != '\0' ? node.value() : node.first_child().value();
}

bool Xml::hasAttribute(std::string_view name) const {
    return !attributeOf(nodeOf(_node), name).empty();
}

std::string Xml::attribute(std::string_view name, std::string_view fallback) const {
    const auto found = attributeOf(nodeOf(_node), name);
    return std::string(found ? found.value() : fallback);
}

std::optional<std::string> Xml::findAttribute(std::string_view name) const {
    const auto found = attributeOf(nodeOf(_node), name);
    return found ? std::optional<std::string>(found.value()) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto each : nodeOf(_node).attributes()) all.emplace_back(each.name(), each.value());
    return all;
}

Xml Xml::parent() const {
    const auto node = nodeOf(_node).parent();
    return {_document, isElement(node, {}) ? node.internal_object() : nullptr};
}

Xml Xml::child(std::string_view name) const {
    const auto found = nodeOf(_node).find_child([name](pugi::xml_node node) { return isElement(node, name); });
    return {_document, found.internal_object()};
}

std::vector<Xml> Xml::children(std::string_view name) const {
    std::vector<Xml> found;
    for (const auto node : nodeOf(_node).children()) {
        if (isElement(node, name)) found.push_back({_document, node.internal_object()});
    }
    return found;
}

std::vector<Xml> Xml::descendants(std::string_view name) const {
    std::vector<Xml> found;
    nodeOf(_node).find_node([&](pugi::xml_node node) {
        if (isElement(node, name)) found.push_back({_document, node.internal_object()});
        return false;
    });
    return found;
}

Xml Xml::childWith(std::string_view name, std::string_view attribute, std::string_view value) const {
    const auto found = nodeOf(_node).find_child([&](pugi::xml_node node) {
        const auto candidate = attributeOf(node, attribute);
        return isElement(node, name) && candidate && value == candidate.value();
    });
    return {_document, found.internal_object()};
}

std::vector<Xml> Xml::select(const char* path) const {
    std::vector<Xml> found;
    auto matches = nodeOf(_node).select_nodes(path);
    matches.sort();
    for (const auto& match : matches) {
        if (isElement(match.node(), {})) found.push_back({_document, match.node().internal_object()});
    }
    return found;
}

Xml Xml::requireChild(std::string_view childName) const {
    Xml found = child(childName);
    if (!found) throw Error("{}: <{}> has no <{}>", where(), name(), childName);
    return found;
}

const Xml& Xml::requireName(std::string_view expected) const {
    if (!*this) throw Error("{}: no element where <{}> was expected", where(), expected);
    if (name() != expected) throw Error("{}: the element is <{}>, not <{}>", where(), name(), expected);
    return *this;
}

std::vector<Xml> Xml::requireChildren(std::string_view childName) const {
    std::vector<Xml> found = children(childName);
    if (found.empty() && childName.empty()) throw Error("{}: <{}> holds no element", where(), name());
    if (found.empty()) throw Error("{}: <{}> holds no <{}>", where(), name(), childName);
    return found;
}

std::string Xml::requireAttribute(std::string_view attributeName) const {
    auto found = findAttribute(attributeName);
    if (!found) throw Error("{}: <{}> has no attribute \"{}\"", where(), name(), attributeName);
    return std::move(*found);
}

double Xml::number(std::string_view attributeName) const {
    const std::string written = requireAttribute(attributeName);
    const double value = toNumber(written);
    if (trim(written).empty() || !std::isfinite(value)) {
        throw Error("{}: {}=\"{}\" of <{}> is not a number", where(), attributeName, written, name());
    }
    return value;
}

double Xml::number(std::string_view attributeName, double fallback) const {
    return attribute(attributeName).empty() ? fallback : number(attributeName);
}

std::string Xml::source() const {
    return _document ? _document->source : "XML";
}

std::string Xml::where() const {
    return _document ? _document->place(nodeOf(_node).offset_debug()) : source();
}

int Xml::line() const {
    const std::ptrdiff_t offset = _document ? nodeOf(_node).offset_debug() : -1;
    return offset < 0 ? 0 : _document->lineOf(offset);
}

Xml Xml::append(std::string_view name) {
    return {_document, nodeOf(_node).append_child(std::string(name).c_str()).internal_object()};
}

Xml Xml::appendCopy(const Xml& element) {
    return {_document, nodeOf(_node).append_copy(nodeOf(element._node)).internal_object()};
}

Xml& Xml::setAttribute(std::string_view name, std::string_view value) {
    auto attribute = attributeOf(nodeOf(_node), name);
    if (!attribute) attribute = nodeOf(_node).append_attribute(std::string(name).c_str());
    attribute.set_value(std::string(value).c_str());
    return *this;
}

Xml& Xml::setAttribute(std::string_view name, double value) {
    return setAttribute(name, toText(value));
}

Xml& Xml::setText(std::string_view text) {
    nodeOf(_node).text().set(std::string(text).c_str());
    return *this;
}

void Xml::remove(const Xml& element) {
    nodeOf(_node).remove_child(nodeOf(element._node));
}

Xml Xml::copy() const {
    auto document = std::make_shared<Document>();
    document->source = source();
    return {document, document->tree.append_copy(nodeOf(_node)).internal_object()};
}

std::string Xml::toString(bool indented) const {
    std::ostringstream stream;
    nodeOf(_node).print(stream, "  ", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return std::move(stream).str();
}

}  // namespace platform
