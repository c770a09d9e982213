/// A scope in which the definitions of loaded symbol libraries are found by their qualified names.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/ClassRegistry.h"

namespace platform {
class Font;
}

namespace platform::native {

class Node;
struct Symbol;

/// The application's own node classes, under dotted names. Every domain sees them; a symbol may name one as its base.
using NodeClasses = ClassRegistry<Node>;

struct FontDefinition {
    /// The name by which text formats are to know the font.
    std::string fontName;
    std::shared_ptr<const Font> font;
};

/// A name may be written "package.Name" or "package::Name". What a domain lacks it asks of its parent.
class Domain {
public:
    using Definition = std::variant<std::shared_ptr<const Symbol>, FontDefinition>;

    explicit Domain(std::shared_ptr<const Domain> parent = nullptr) : _parent(std::move(parent)) {}

    /// The application's own domain.
    static const std::shared_ptr<Domain>& application();
    /// A new domain whose parent is the application's.
    static std::shared_ptr<Domain> createChild() { return std::make_shared<Domain>(application()); }

    /// Takes the place of this domain's earlier definition of that name.
    void define(std::string_view name, Definition definition);
    /// Drops this domain's own definition of that name, and what only it held; its parent's stays.
    void undefine(std::string_view name);
    bool hasDefinition(std::string_view name) const;

    /// Null when the name is no symbol's, or no font's.
    const Symbol* findSymbol(std::string_view name) const;
    const FontDefinition* findFont(std::string_view name) const;

    /// A new instance of a symbol or of a node class. Throws for any other name.
    std::shared_ptr<Node> instantiate(std::string_view name) const;

    /// Also throws when the instance is no T.
    template <class T>
    std::shared_ptr<T> instantiate(std::string_view name) const {
        if (auto node = std::dynamic_pointer_cast<T>(instantiate(name))) return node;
        throw Error("\"{}\" is no {}", name, className(typeid(T)));
    }

private:
    const Definition* find(std::string_view name) const;

    std::shared_ptr<const Domain> _parent;
    std::map<std::string, Definition, std::less<>> _definitions;
};

}  // namespace platform::native
