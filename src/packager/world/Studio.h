/// Lends the world's models to the interface as pictures.
#pragma once

#include "packager/base/Picture.h"
#include "packager/render/ModelLibrary.h"

namespace packager {

class Studio {
public:
    explicit Studio(const Path& content) : _library(content / "world" / "models") {}

    /// A model statement such as "tractor size=2", fitted into a box of that many design units, with the pivot in the
    /// middle. `where` names the source in errors. May be called from several threads.
    Picture portrait(std::string_view statement, double width, double height, std::string_view where) const;

    const ModelLibrary& library() const { return _library; }

private:
    ModelLibrary _library;
};

}  // namespace packager
