/// The data files and language files that come with the answers of "Init" and "Update".
#pragma once

#include "platform/core/Value.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// Puts them in the content registry, over files of the same names, and reads the texts. Throws for a malformed one.
void registerServerFiles(const Value& answer);

/// Gives the registered parameters, feed posts, items and steps to their singletons. Throws for a malformed file.
void readServerCatalogues();

}  // namespace vostrane
