/// The models and the palette that a folder of .model files defines.
#pragma once

#include "packager/base/Source.h"
#include "packager/render/Expression.h"

namespace packager {

class ModelLibrary {
public:
    explicit ModelLibrary(const Path& folder);

    /// The `model` line of that name, or null.
    const SourceLine* find(std::string_view name) const;

    const Scope& palette() const { return _palette; }

private:
    void define(SourceLine line);

    std::map<std::string, SourceLine, std::less<>> _models;
    Scope _palette;
};

}  // namespace packager
