/*
 * Keeps definitions under dotted names and looks them up from the nearest domain outwards, so both
 * spellings of a name reach the same entry.
 */
#include "platform/canvas/Domain.h"

#include "platform/canvas/SymbolBuilder.h"

namespace platform::native {
namespace {

struct ApplicationDomain {
    std::shared_ptr<Domain> domain = std::make_shared<Domain>();
};

}  // namespace

const std::shared_ptr<Domain>& Domain::application() {
    return singleton<ApplicationDomain>().domain;
}

void Domain::define(std::string_view name, Definition definition) {
    _definitions[dottedName(name)] = std::move(definition);
}

void Domain::undefine(std::string_view name) {
    _definitions.erase(dottedName(name));
}

bool Domain::hasDefinition(std::string_view name) const {
    return find(name) || NodeClasses::getInstance().has(dottedName(name));
}

const Symbol* Domain::findSymbol(std::string_view name) const {
    // `get_if` gives null both for a null pointer and for the other kind, so an unknown name and a
    // font's name end alike.
    const auto* symbol = std::get_if<std::shared_ptr<const Symbol>>(find(name));
    return symbol ? symbol->get() : nullptr;
}

const FontDefinition* Domain::findFont(std::string_view name) const {
    return std::get_if<FontDefinition>(find(name));
}

std::shared_ptr<Node> Domain::instantiate(std::string_view name) const {
    return SymbolBuilder(*this).instantiate(name);
}

const Domain::Definition* Domain::find(std::string_view name) const {
    const auto found = _definitions.find(dottedName(name));
    // The nearest entry wins whatever its kind: a font defined here hides a parent's symbol of the
    // same name, and `findSymbol` then returns null.
    if (found != _definitions.end()) return &found->second;
    return _parent ? _parent->find(name) : nullptr;
}

}  // namespace platform::native
