/// Reads the subset of XLIFF that language files use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ostrel/Namespace.h"
#include "platform/core/Xml.h"

namespace ostrel {

struct TranslationUnit {
    std::string id;
    std::string numericId;
    std::string text;
    std::optional<bool> html;
};

/// A document of another shape, or one without a unit, is an Error that names it and says what is wrong: it would
/// leave every text blank. With `unescapeLineBreaks`, \n is a line break and \\n is \n.
std::vector<TranslationUnit> readXliff(const Xml& root, bool unescapeLineBreaks);

}  // namespace ostrel
