/// Spreads independent jobs over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace packager {

/// Runs `job` for every index below `count`. When jobs throw, the lowest index's exception is rethrown at the end.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace packager
