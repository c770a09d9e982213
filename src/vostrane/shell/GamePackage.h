/// What the server's data files may name in the package that this game was built with.
#pragma once

#include "vostrane/model/DataCheck.h"

namespace ostrel {
class AssetsMgr;
}

namespace vostrane {

/// The registered classes, the map's catalogue and the interface's assets, as they are now.
PackageNames gamePackageNames(const AssetsMgr& mapAssets);

}  // namespace vostrane
