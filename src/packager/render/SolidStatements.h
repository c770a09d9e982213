/// The statements of a model that make a solid: `box`, `cyl`, `ball`, `rod`, `lathe` and `prism`.
#pragma once

#include "packager/render/Statement.h"

namespace packager {

/// Each is written `keyword x y z colour` followed by its own values.
struct SolidStatement {
    Mesh (*make)(const Statement&);
    std::vector<std::string_view> options;
};

/// Null when the keyword makes no solid.
const SolidStatement* findSolidStatement(std::string_view keyword);

}  // namespace packager
