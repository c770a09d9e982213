/// Makes one tree of nodes from symbols, and refuses one that would have no end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/Symbol.h"

namespace platform::native {

class Domain;
class Sprite;

/// "package::Name" as "package.Name".
std::string dottedName(std::string_view qualifiedName);

class SymbolBuilder {
public:
    static constexpr int MAX_DEPTH = 32;
    static constexpr int MAX_NODES = 20000;

    explicit SymbolBuilder(const Domain& domain) : _domain(domain) {}

    std::shared_ptr<Node> instantiate(std::string_view name);
    std::shared_ptr<Sprite> build(const Symbol& symbol, std::string_view name = {});

private:
    std::shared_ptr<Node> buildChild(const Symbol::Child& child, const Symbol& owner);
    std::shared_ptr<Node> buildContent(const Symbol::Content& content);

    const Domain& _domain;
    int _depth = 0;
    int _nodeCount = 0;
};

}  // namespace platform::native
