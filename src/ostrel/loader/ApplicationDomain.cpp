/*
 * Holds named definitions and finds them through a chain of domains, the parent's before its own.
 * `loadModule` fills a domain from the members of a zip archive.
 */
#include "ostrel/loader/ApplicationDomain.h"

#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/core/Zip.h"

namespace ostrel {
namespace {

struct OwnDomain {
    Domain domain = std::make_shared<ApplicationDomain>();
};

}  // namespace

Domain ApplicationDomain::current() {
    return singleton<OwnDomain>().domain;
}

// A second definition of the same name replaces the first.
void ApplicationDomain::define(std::string name, Content definition) {
    _definitions.insert_or_assign(std::move(name), std::move(definition));
}

Content ApplicationDomain::getDefinition(std::string_view name) const {
    const Content* definition = find(name);
    if (!definition) throw Error("\"{}\" is not defined", name);
    return *definition;
}

LoadedModule ApplicationDomain::loadModule(std::string_view archive, std::string_view source) {
    LoadedModule loaded;
    for (ZipEntry& member : readZip(archive, source)) {
        // The name is copied here before the next line moves it away.
        loaded.definitions.push_back(member.name);
        define(std::move(member.name), Content::Bytes{std::move(member.content)});
    }
    return loaded;
}

const Content* ApplicationDomain::find(std::string_view name) const {
    // The search climbs to the root first, so when parent and child both define a name, the child
    // answers with the parent's.
    if (const Content* inherited = _parent ? _parent->find(name) : nullptr) return inherited;
    const auto found = _definitions.find(name);
    return found == _definitions.end() ? nullptr : &found->second;
}

}  // namespace ostrel
