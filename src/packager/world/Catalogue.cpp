/*
 * Builds the entries by replacing each {name} in an id with the values of that list, one entry for
 * each combination. Lines are taken in order, so a list must stand above the entries that use it.
 * The finished ids must all differ.
 */
#include "packager/world/Catalogue.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace packager {
namespace {

SourceLine substituted(SourceLine line, const std::string& placeholder, const std::string& value) {
    const auto replaceIn = [&](std::string& text) { text = platform::replaceAll(text, placeholder, value); };
    replaceIn(line.keyword);
    std::ranges::for_each(line.words, replaceIn);
    // Only the values of options are replaced, not their names.
    for (auto& [name, text] : line.options) replaceIn(text);
    for (SourceLine& child : line.children) child = substituted(std::move(child), placeholder, value);
    return line;
}

}  // namespace

Catalogue::Catalogue(const Outline& outline) {
    for (const SourceLine& line : outline) {
        if (line.keyword == "list") {
            const std::string& name = line.word(0);
            _lists.push_back({name, {line.words.begin() + 1, line.words.end()}});
        } else {
            expand(line);
        }
    }
}

const SourceLine* Catalogue::find(const std::string& id) const {
    const auto found = _indexOfId.find(id);
    // The pointer stays good while the catalogue lives, because entries are added only during
    // construction.
    return found == _indexOfId.end() ? nullptr : &_entries[found->second];
}

void Catalogue::expand(const SourceLine& line) {
    const std::string& id = line.word(0);
    if (id.find('{') == std::string::npos) {
        if (const SourceLine* other = find(id)) throw line.error("{} is already defined at {}", id, other->where);
        _indexOfId[id] = _entries.size();
        _entries.push_back(line);
        return;
    }
    for (const List& list : _lists) {
        const std::string placeholder = "{" + list.name + "}";
        // Only the id sets off an expansion; a list named just in other words or in the children
        // is not replaced.
        if (id.find(placeholder) == std::string::npos) continue;
        for (const std::string& value : list.values) {
            // Values without a brace cannot bring in new placeholders, so the recursion ends. An
            // id that names lists of 2 and 3 values gives 6 entries.
            if (value.find('{') != std::string::npos) throw line.error("the list {} names another", list.name);
            expand(substituted(line, placeholder, value));
        }
        return;
    }
    throw line.error("{} names a list that is not defined above", id);
}

}  // namespace packager
