/// What UtilsMovieClip asks of a container that refers to some of its children by their names.
#pragma once

#include <string_view>

#include "ostrel/Namespace.h"

namespace ostrel {

class NamedChildren {
public:
    virtual ~NamedChildren() = default;

    /// The child of that name has been freed: no reference of the container may lead to it any more.
    virtual void forgetChild(std::string_view name) = 0;
};

}  // namespace ostrel
