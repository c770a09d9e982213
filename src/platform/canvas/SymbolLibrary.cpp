/*
 * Reads a library's XML into a copy of the domain, builds an instance of the root from that copy,
 * and only then moves the copy over the caller's domain. An error in reading or building throws
 * before the move and leaves the domain as it was.
 */
#include "platform/canvas/SymbolLibrary.h"

#include <set>

#include "platform/canvas/Domain.h"
#include "platform/canvas/SymbolBuilder.h"
#include "platform/canvas/SymbolReader.h"

namespace platform::native {

std::shared_ptr<Sprite> loadSymbolLibrary(std::string_view text, std::string_view name, Domain& domain,
                                          const Path& folder) {
    const Xml library = Xml::parse(text, name);
    if (library.name() != "library")
        throw Error("{} is no symbol library: its root element is <{}>", name, library.name());

    SymbolReader reader(folder);
    Domain filled = domain;
    std::set<std::string> classes;
    Symbol root;
    for (const Xml& element : library.children()) {
        if (element.name() == "root") {
            root = reader.readSymbol(element);
            continue;
        }
        const std::string className = element.requireAttribute("class");
        // Compared in dotted form, so "a::B" and "a.B" count as one name.
        if (!classes.insert(dottedName(className)).second)
            throw Error("{}: \"{}\" is defined twice", element.where(), className);
        if (element.name() == "symbol") {
            filled.define(className, std::make_shared<const Symbol>(reader.readSymbol(element)));
        } else if (element.name() == "font") {
            filled.define(className, FontDefinition{element.requireAttribute("name"), reader.readFont(element)});
        } else {
            failUnknownElement(element);
        }
    }
    // Built after the loop, so the root may name symbols that stand after it in the file.
    auto instance = SymbolBuilder(filled).build(root);
    domain = std::move(filled);
    return instance;
}

// The path is made absolute because a bare file name has an empty parent path, and the reader
// takes an empty folder to mean that no outside files may be read.
std::shared_ptr<Sprite> loadSymbolLibraryFile(const Path& file, Domain& domain) {
    return loadSymbolLibrary(readFile(file), file.filename().string(), domain,
                             std::filesystem::absolute(file).parent_path());
}

}  // namespace platform::native
