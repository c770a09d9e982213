/// The list of everything that is drawn from the world's models, with its lists of values expanded.
#pragma once

#include <map>

#include "packager/base/Source.h"

namespace packager {

class Catalogue {
public:
    struct List {
        std::string name;
        std::vector<std::string> values;
    };

    explicit Catalogue(const Outline& outline);

    const std::vector<List>& lists() const { return _lists; }

    /// One line for each id: its keyword is the kind, its first word the id, its children the model statements.
    const Outline& entries() const { return _entries; }

    /// Null when no entry has that id.
    const SourceLine* find(const std::string& id) const;

private:
    void expand(const SourceLine& line);

    std::vector<List> _lists;
    Outline _entries;
    std::map<std::string, std::size_t> _indexOfId;
};

}  // namespace packager
