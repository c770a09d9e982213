#include "ostrel/loader/ApplicationDomainMgr.h"

#include "platform/core/Log.h"

namespace ostrel {

Domain ApplicationDomainMgr::createDomain(std::string_view domainId) {
    if (domainId.empty()) return nullptr;
    VlemApplicationDomain& record = _domains[std::string(domainId)];
    if (!record.domain)
        record = {std::string(domainId), std::make_shared<ApplicationDomain>(ApplicationDomain::current())};
    return record.domain;
}

Domain ApplicationDomainMgr::getDomain(std::string_view domainId) const {
    const auto found = _domains.find(domainId);
    return found == _domains.end() ? nullptr : found->second.domain;
}

void ApplicationDomainMgr::destroyDomain(std::string_view domainId) {
    if (_domains.erase(std::string(domainId)) > 0) log::debug("ApplicationDomainMgr::destroyDomain({})", domainId);
}

}  // namespace ostrel
