/// The files that are shipped as they are.
#pragma once

#include "packager/base/Output.h"

namespace packager {

/// Copies content/package/ and the fonts into the package, and content/server/ and content/social/ into the server's
/// data. XML and JSON files must be well formed.
void copyPlainFiles(const Path& content, Output& output);

}  // namespace packager
