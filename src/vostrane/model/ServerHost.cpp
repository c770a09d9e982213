/*
 * The base host's clock throws, so its `playToNow` never returns a time.
 */
#include "vostrane/model/ServerHost.h"

#include "platform/core/Error.h"

namespace vostrane {

ServerTime ServerHost::now() const {
    throw Error("this profile takes no commands: it has no server");
}

}  // namespace vostrane
