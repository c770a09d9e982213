/*
 * Keeps one domain for each id and hands it out as a shared pointer, so a domain removed here
 * lives on while a caller still holds it.
 */
#include "ostrel/loader/ApplicationDomainMgr.h"

#include "platform/canvas/Domain.h"
#include "platform/core/Log.h"

namespace ostrel {

ApplicationDomain ApplicationDomainMgr::createDomain(std::string_view domainId) {
    if (domainId.empty()) return nullptr;
    // The lookup inserts an empty record for a new id, and its null domain tells the next line to
    // fill it.
    VlemApplicationDomain& record = _domains[std::string(domainId)];
    if (!record.domain) record = {std::string(domainId), native::Domain::createChild()};
    return record.domain;
}

ApplicationDomain ApplicationDomainMgr::getDomain(std::string_view domainId) const {
    const auto found = _domains.find(domainId);
    return found == _domains.end() ? nullptr : found->second.domain;
}

void ApplicationDomainMgr::destroyDomain(std::string_view domainId) {
    if (_domains.erase(std::string(domainId)) > 0) log::debug("ApplicationDomainMgr::destroyDomain({})", domainId);
}

}  // namespace ostrel
