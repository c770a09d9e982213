/// The files that are shipped as they are.
#pragma once

#include "packager/base/Output.h"

namespace packager {

/// Copies content/package/ and the fonts into the package, content/server/ into the server's data, and content/social/
/// into both. XML and JSON files must be well formed.
void copyPlainFiles(const Path& content, Output& output);

}  // namespace packager
