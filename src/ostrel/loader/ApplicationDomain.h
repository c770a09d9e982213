/// A scope in which the definitions of loaded modules are found by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ostrel/loader/Content.h"

namespace ostrel {

/// The content of a loaded module. A module file is a zip archive of data, never of code: each member is one
/// definition, named like the member, whose content is its bytes.
struct LoadedModule {
    static constexpr std::string_view EXTENSION = ".vmod";

    std::vector<std::string> definitions;
};

class ApplicationDomain {
public:
    /// The application's own domain.
    static std::shared_ptr<ApplicationDomain> current();

    /// A domain also sees the definitions of its parent, which win over its own.
    explicit ApplicationDomain(std::shared_ptr<ApplicationDomain> parent = nullptr) : _parent(std::move(parent)) {}

    void define(std::string name, Content definition);
    bool hasDefinition(std::string_view name) const { return find(name) != nullptr; }

    /// Throws for a name that is not defined.
    Content getDefinition(std::string_view name) const;

    /// Defines the members of a module file; `source` is for the error.
    LoadedModule loadModule(std::string_view archive, std::string_view source);

private:
    const Content* find(std::string_view name) const;

    std::shared_ptr<ApplicationDomain> _parent;
    std::map<std::string, Content, std::less<>> _definitions;
};

using Domain = std::shared_ptr<ApplicationDomain>;

}  // namespace ostrel
