/*
 * Turns symbols into nodes by recursion: build makes the children first, through buildChild and
 * buildContent, which lead back to build for nested clips and, by way of instantiate, for named
 * symbols. The depth and node counters span the whole tree, so a builder is meant for one tree.
 * The finished children go to a TimelineClip as its timeline, or to another sprite as they stand
 * in frame 1.
 */
#include "platform/canvas/SymbolBuilder.h"

#include "platform/canvas/BitmapNode.h"
#include "platform/canvas/Domain.h"
#include "platform/canvas/Shape.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TimelineClip.h"
#include "platform/core/Text.h"

namespace platform::native {
namespace {

/// "package.Name" as "package::Name".
std::string definitionNameOf(std::string_view name) {
    // Dots first, so that both spellings give the same result: "a.b.C" and "a.b::C" become
    // "a.b::C", and a plain "C" stays as it is.
    std::string written = dottedName(name);
    const auto lastDot = written.rfind('.');
    return lastDot == std::string::npos ? written : written.replace(lastDot, 1, "::");
}

std::shared_ptr<Sprite> createBase(const Symbol& symbol) {
    if (symbol.base.empty()) return create<TimelineClip>();
    const NodeClasses& classes = NodeClasses::getInstance();
    const std::string base = dottedName(symbol.base);
    // An unregistered class and a class that is no Sprite both end as null here, and so in the one
    // error that names the symbol's place.
    auto sprite = classes.has(base) ? std::dynamic_pointer_cast<Sprite>(classes.create(base)) : nullptr;
    if (!sprite) throw Error("{}: the base \"{}\" is no known sprite class", symbol.where, symbol.base);
    return sprite;
}

std::shared_ptr<Node> buildText(const Symbol::Text& text) {
    auto field = create<TextField>();
    field->setFormat(text.format);
    field->setFontSource(text.deviceFont ? FontSource::Device : FontSource::Registered);
    field->setWidth(text.size.x);
    field->setHeight(text.size.y);
    field->setMultiline(text.multiline);
    field->setWordWrap(text.wordWrap);
    field->setText(text.text);
    return field;
}

/// A sprite that is no clip gets the children of frame 1.
void fill(Sprite& sprite, Timeline timeline) {
    if (auto* clip = dynamic_cast<TimelineClip*>(&sprite)) {
        clip->setTimeline(std::move(timeline));
        return;
    }
    // A node whose track leaves out frame 1 is not added; the sprite has no timeline that could
    // show it later.
    for (const auto& [node, track] : timeline.layers) {
        track.pose(*node, 1);
        if (track.shows(1)) sprite.addChild(node);
    }
}

}  // namespace

std::string dottedName(std::string_view qualifiedName) {
    return replaceAll(qualifiedName, "::", ".");
}

// The domain is asked first, so its symbol wins over a node class of the same name.
std::shared_ptr<Node> SymbolBuilder::instantiate(std::string_view name) {
    if (const Symbol* symbol = _domain.findSymbol(name)) return build(*symbol, name);
    auto node = NodeClasses::getInstance().create(dottedName(name));
    node->setDefinitionName(definitionNameOf(name));
    return node;
}

std::shared_ptr<Sprite> SymbolBuilder::build(const Symbol& symbol, std::string_view name) {
    // Counts the builds under way, not all builds: 32 nested ones pass and the next throws. A
    // symbol that holds itself ends here.
    if (++_depth > MAX_DEPTH)
        throw Error("{}: the symbol holds itself, or lies more than {} deep", symbol.where, MAX_DEPTH);
    Timeline timeline{symbol.frameCount, symbol.labels};
    for (const Symbol::Child& child : symbol.children)
        timeline.layers.push_back({buildChild(child, symbol), child.track});
    --_depth;

    auto sprite = createBase(symbol);
    sprite->setDefinitionName(definitionNameOf(name));
    fill(*sprite, std::move(timeline));
    // Comes last, with name and children set. Nested symbols have had their own call by then.
    sprite->onSymbolBuilt();
    return sprite;
}

std::shared_ptr<Node> SymbolBuilder::buildChild(const Symbol::Child& child, const Symbol& owner) {
    // The depth limit alone would not keep a tree small: if each symbol holds ten instances of the
    // next, four levels make 11110 nodes and the fifth passes the limit.
    if (++_nodeCount > MAX_NODES) throw Error("{}: an instance would have more than {} nodes", owner.where, MAX_NODES);
    // Checked here because the owner's place in the file is at hand for the message.
    if (const auto* instance = std::get_if<Symbol::Instance>(&child.content);
        instance && !_domain.hasDefinition(instance->of)) {
        throw Error("{}: unknown symbol \"{}\"", owner.where, instance->of);
    }
    auto node = buildContent(child.content);
    // The count is read after the content is built and so includes its descendants: a first child
    // with three nodes below it becomes "instance4". Unnamed siblings still get different numbers.
    node->setName(child.name.empty() ? fmt::format("instance{}", _nodeCount) : child.name);
    node->setMatrix(child.matrix);
    node->setColorTransform(child.colors);
    node->setFilters(child.filters);
    if (!child.visible) node->setVisible(false);
    return node;
}

std::shared_ptr<Node> SymbolBuilder::buildContent(const Symbol::Content& content) {
    if (const auto* figure = std::get_if<Figure>(&content)) return create<Shape>(*figure);
    if (const auto* text = std::get_if<Symbol::Text>(&content)) return buildText(*text);
    if (const auto* instance = std::get_if<Symbol::Instance>(&content)) return instantiate(instance->of);
    if (const auto* bitmap = std::get_if<std::shared_ptr<Bitmap>>(&content))
        return create<BitmapNode>(*bitmap, PixelSnapping::Auto, true);
    return build(*std::get<std::shared_ptr<const Symbol>>(content));
}

}  // namespace platform::native
