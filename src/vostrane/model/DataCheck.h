/// The data files checked against each other and against the package, before any of them is used.
#pragma once

#include <functional>
#include <string_view>

#include "vostrane/model/Catalogues.h"

namespace vostrane {

/// What the package holds, as far as the data files may name it.
struct PackageNames {
    using Test = std::function<bool(std::string_view name)>;

    /// A registered class that the tutorial can show its steps with.
    Test isTutorialPopUp;
    /// An asset of the map's catalogue: the items' pictures, the vehicles, the factories.
    Test isMapPicture;
    /// An asset of the interface's sheets: the pictures of the tutorial and of the achievements.
    Test isInterfacePicture;
    /// A text id that has a text which is not blank. Without it, text ids are not checked.
    Test hasText;
};

/// Throws an Error that names the file and what in it is wrong: the item, the missing picture, the class.
void checkCatalogues(const Catalogues& catalogues, const Xml& successes, const PackageNames& package);

/// Throws an Error that names the element of a data file whose text id ("IDS_…") has no text, or a blank one.
void checkTextIds(const Xml& document, const PackageNames& package);

}  // namespace vostrane
