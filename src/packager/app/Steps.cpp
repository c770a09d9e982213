#include "packager/app/Steps.h"

#include "packager/app/PlainFiles.h"

namespace packager {

const std::map<std::string, Step>& steps() {
    static const std::map<std::string, Step> STEPS{
        {"files", copyPlainFiles},
    };
    return STEPS;
}

}  // namespace packager
